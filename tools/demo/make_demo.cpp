// make_demo SOURCES SHARE SCRATCH: sets the demo up in a new home SCRATCH, and copies the files
// that are then not as a new home has them into SHARE/demo.
#include <filesystem>
#include <iostream>

#include "demo/demo.h"
#include "platform/home.h"
#include "platform/launch.h"

namespace {

namespace fs = std::filesystem;
using namespace lettrova;

void MakeDemo(const fs::path& sources, const fs::path& share, const fs::path& scratch) {
    fs::remove_all(scratch);
    PrepareHome(scratch, HomeKind::Own, share);
    EnterHome(scratch);
    demo::MakeLists(sources);
    demo::MakeLabelAndForm(sources);
    demo::MakePresortSummaries();
    demo::MakeSelections();

    const fs::path data = "C/LETTROV";
    fs::create_directories(share / "demo" / data);
    for (const fs::path& file : fs::directory_iterator(scratch / data)) {
        const fs::path shipped = share / "home" / data / file.filename();
        if (!fs::exists(shipped) || ReadHostFile(shipped) != ReadHostFile(file))
            fs::copy(file, share / "demo" / data, fs::copy_options::overwrite_existing);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: make_demo SOURCES SHARE SCRATCH\n";
        return 2;
    }
    try {
        MakeDemo(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
