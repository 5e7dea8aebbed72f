/*
 * Gives each test a home directory of its own and runs code as a program would, inside the test's
 * process. Because globals such as the fault hook outlive such a run, they are reset here.
 */
#include "store_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "datastore/list_directory.h"
#include "platform/program.h"

namespace lettrova::test {

StoreTest::StoreTest() {
    setenv("LETTROVA_HOME", home.Root().c_str(), 1);
    // Whoever started the tests, the programs in them have no terminal.
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    close(nothing);
}

StoreTest::~StoreTest() {
    // The hook goes first, or closing the files could still fail through it.
    FileFaultHook = nullptr;
    CloseListFiles();
    CloseListDirectory();
    unsetenv("LETTROVA_HOME");
}

StoreTest::Outcome StoreTest::RunAsProgram(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    // InitDataStore runs inside the program, so its errors end in the status and text returned.
    const int status = RunProgram(0, nullptr, "QZ-MAINT.EXE", [&body] {
        InitDataStore();
        body();
    });
    FileFaultHook = nullptr;
    // A failure in the body must not affect the test's later calls on the store.
    StoreHasFailed = false;
    return {status, testing::internal::GetCapturedStderr()};
}

void StoreTest::Patch(std::string_view name, std::size_t offset, std::string_view bytes) {
    // Opened for reading and writing, the file keeps its other bytes.
    std::fstream file(home.Path(name), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset)) << bytes;
}

listmaker::ListPlan People(listmaker::ListKind kind) {
    return {.kind = kind,
            .fields = {{"Name", FieldType::Text, 12},
                       {"Street", FieldType::DeliveryAddress, 20},
                       {"ZIP", FieldType::ZipPlus4},
                       {"Route", FieldType::CarrierRoute}},
            .indexes = {{{"Name"}}, {{"ZIP"}, {"Route"}}, {{"Street", 0, KeyPartKind::Street}}},
            .records = {{"Ames", "12 Elm St", "054011234", "C001"},
                        {"Bell", "3 N Oak Ave", "05602", "C002"},
                        {"Cole", "PO Box 9", "05401", "B001"},
                        {"Dunn", "40 Elm St", "054019999", "C001"},
                        {"Ames", "7 Pine Rd", "05753", "R003"}}};
}

}  // namespace lettrova::test
