#include "soak/furniture.h"

#include <array>
#include <filesystem>

#include "datastore/list_directory.h"
#include "listmaker/list_maker.h"
#include "platform/home.h"
#include "soak/soak.h"
#include "support/program_run.h"

namespace lettrova::soak {

namespace {

namespace fs = std::filesystem;

void MakeSundryList() {
    using enum FieldType;
    const std::array<Int16, 40> firstWordOfName = {-1, 4};
    listmaker::ListPlan plan{
        .description = "Sundry",
        .fileName = "SUNDRY",
        .fields = {{"Gift", Numeric, 6},
                   {"Name", Text, 20},
                   {"Address", DeliveryAddress, 24},
                   {"City", City, 14},
                   {"State", State},
                   {"ZIP", ZipPlus4},
                   {"Level", Lookup, 14, 0, 0, {}, 1, {}, {"Gold", "Silver", "Tin"}},
                   {"Seen", Date},
                   {"Copies", RepeatCount, 1},
                   {"Paid", Boolean, 1},
                   {"Initials", Letters, 3},
                   {"Suite", Suite, 6},
                   {"Serial", Counter, 6},
                   {"Phone", Phone},
                   {.caption = "Net", .type = Calculated, .width = 8, .definition = "@"},
                   {.caption = "Match",
                    .type = MatchCode,
                    .width = 6,
                    .definition = std::string(AsText(BytesOf(firstWordOfName)))}},
        .indexes = {{{"Name", 6, KeyPartKind::SoundsLike}, {"Seen"}}, {{"ZIP"}}, {{"Match"}}},
        .hidden = {3, 40},
        .deleted = {1, 7, 60}};
    for (int n = 1; n <= 60; ++n)
        plan.records.push_back({Concat(n * 3), Concat("Moss^Ann ", n % 40),
                                Concat(n, " Lantern Way"), "Burlington", "VT", "05401",
                                Concat(n % 4), "030596", Concat(n % 3)});
    MakeList(plan);
}

void MakeCurrent(SampleList list) {
    LoadListDirectory();
    Directory.currentList = static_cast<std::int16_t>(list);
    WriteDirectoryHeader();
    CloseListDirectory();
}

std::map<std::string, std::string> MakeFurniture() {
    const test::TestHome home(test::TestHome::Contents::Demo);
    MakeSundryList();
    MakeCurrent(SampleList::Members);
    const test::RunResult coding =
        RunScript(home, "[KAV]\nDO PRINT3553=N RANGE=1-40\n", "qz-zsort");
    Expect(coding.status == 0, "the demo cannot be coded\n", coding.errors);
    home.Remove("./script.txt");

    std::string blockTable;
    for (int entry = 0; entry < 1000; ++entry)
        blockTable += PadRight("\5Entry", 31);
    home.Write("QZ-BLKTB.A", blockTable);
    home.Write("IMAGES.TXT", "Ann Lee\r\n12 Elm St\r\nTroy NY\r\n\r\nBo Moss\r\nTroy NY\r\n\r\n");
    home.Write("WORDS.RPL", "WAY Street\r\nMOSS Lichen Ash\r\nANN\r\n");
    home.Write("SUNDRY.REC", "2 5 7\r\n60 61\r\n");
    home.Write("JOB.SCP",
               "[MAIN]\nDO CHANGE=SUN*\nDO SELECT=0\nDO MAINT\nDO CHANGE=1\nDO TOOLS KAV\nDO EXIT\n"
               "[MAINT]\nDO RANGE=2-30\nDO TOOLS AUTODUPE=2\nDO REDEFINE\nDO EXIT\n"
               "[REBUILD]\nSET FIRST1=CITY-10 SECOND1=4-8 SECOND2=ZIP-5\nDO REDEFINE\n"
               "[KAV]\nSET SKIP=N NAME=\"Pat Lee\"\nDO RANGE=1-20 OUTPUT=5 OUTFILE=C++.TXT/O\n"
               "[PRINT PSFORM]\nSET ADV=35\nDO STATEMENT=R\nDO GETPOSTAL=ALL\nDO PRINT OUTPUT=1\n");

    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home.Root())) {
        const std::string path = "./" + entry.path().lexically_relative(home.Root()).string();
        if (entry.is_regular_file())
            files[path] = home.Read(path);
    }
    return files;
}

}  // namespace

const std::map<std::string, std::string>& Furniture() {
    static const std::map<std::string, std::string> files = MakeFurniture();
    return files;
}

void Furnish(const test::TestHome& home, SampleList current) {
    for (const auto& [path, contents] : Furniture())
        home.Write(path, contents);
    EnterHome(home.Root());
    MakeCurrent(current);
}

}  // namespace lettrova::soak
