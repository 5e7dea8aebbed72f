/*
 * Builds one set of sample files and copies it into the homes of later rounds. MakeFurniture
 * starts from the demo, adds the Sundry list, runs four programs, writes further files directly
 * and reads everything back into a map from path to contents. Furniture keeps that map, so this is
 * done once. Furnish writes it out, enters the home and sets the current list, printer and
 * switches, and ExpectSoundLists checks the three lists of the home in use.
 */
#include "soak/furniture.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "datastore/list_directory.h"
#include "dialogue/records.h"
#include "listmaker/list_check.h"
#include "platform/files.h"
#include "platform/home.h"
#include "soak/soak.h"
#include "support/program_run.h"

namespace lettrova::soak {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t PrinterCount = 26;

// Names such as Level and Net in braces are captions from MakeSundryList, so renaming a field
// there means changing it here and in SundryForm too.
constexpr std::string_view SundryLabel =
    "across = 2\nwidth = 38\nbarcode = yes\ndelivery_point = yes\ncounter = 1\n"
    "|{Name} {#record} {#counter0}\n|{Level} {Seen} {Net} {#close}{#file}\n"
    "|{City}, {State} {#zip+check}\n|{#postnet}\n|{#barcode11}\n";
constexpr std::string_view SundryForm =
    "counter = 1\ntop = 2\n|{#list} {>45}{#long-date} {#time} {#counter}\n"
    "|{Name cut=5}{#tab}{Gift width=6}{#close}\n|{#optional}{Suite}\n"
    "|{#keep}{Level} {Phone} {Net}\n|{ZIP} {#barcode}\n";

void Prepare(const test::TestHome& home, std::string_view program, std::string_view script) {
    const test::RunResult run = RunScript(home, script, program);
    Expect(run.status == 0, program, " fails on the sample lists\n", run.errors);
    // Whatever remains in the home is gathered into the furniture, so the script has to go.
    home.Remove("./script.txt");
}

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
                   {"Route", CarrierRoute},
                   {"Walk", WalkingSequence},
                   {.caption = "Net", .type = Calculated, .width = 8, .definition = "@"},
                   {.caption = "Match",
                    .type = MatchCode,
                    .width = 6,
                    .definition = std::string(AsText(BytesOf(firstWordOfName)))}},
        .indexes = {{{"Name", 6, KeyPartKind::SoundsLike}, {"Seen"}},
                    {{"ZIP"}, {"Route"}, {"Walk"}},
                    {{"Match"}}},
        .hidden = {3, 40},
        .deleted = {1, 7, 60}};
    // The name repeats after 40 records, so records 41 to 60 share theirs with 1 to 20: 41 % 40 =
    // 1 gives "Moss^Ann 1" again. The addresses all differ.
    for (int n = 1; n <= 60; ++n)
        plan.records.push_back({Concat(n * 3), Concat("Moss^Ann ", n % 40),
                                Concat(n, " Lantern Way"), "Burlington", "VT", "05401",
                                Concat(n % 4), "030596", Concat(n % 3), "Y", "AM", "", "",
                                "8025550100", "C001", Concat(n, ".50")});
    MakeList(plan);
}

// The tables that the layout program offers for a lookup field.
void DefineLookupTables(const test::TestHome& home) {
    constexpr std::int16_t EntryLength = 11;
    std::string headers;
    for (const char* name : {"Levels", "Grades"}) {
        WindowRecord table;
        table.title = name;
        table.recordLength = EntryLength;
        headers += AsText(BytesOf(table));
    }
    home.Write("QXLS.LKU", headers);
    home.Write("QXLSFLD.LKU", std::string(sizeof(FieldDescriptor), '\0'));
}

// The enumerators' values are the list numbers, so Members is stored as 1. The directory is loaded
// before the change so that the header written back keeps its other values.
void MakeCurrent(SampleList list) {
    LoadListDirectory();
    Directory.currentList = static_cast<std::int16_t>(list);
    WriteDirectoryHeader();
    CloseListDirectory();
}

std::map<std::string, std::string> MakeFurniture() {
    const test::TestHome home(test::TestHome::Contents::Demo);
    // The list is made first, since the label and the form name its fields, and both texts must be
    // in place before qz-lbdef and qz-fmdef run.
    MakeSundryList();
    home.Write("SUNDRY.LBT", SundryLabel);
    home.Write("SUNDRY.FMT", SundryForm);
    Prepare(home, "qz-lbdef", "");
    Prepare(home, "qz-fmdef", "");
    MakeCurrent(SampleList::Members);
    Prepare(home, "qz-maint", "[MAINT]\nDO TOOLS AUTODUPE=1\nDO EXIT\n");
    Prepare(home, "qz-zsort", "[KAV]\nDO PRINT3553=N RANGE=1-40\n");

    // Each of the 1000 entries starts with a byte that equals the length of its text, here 5 for
    // "Entry", and is padded to 31 characters.
    std::string blockTable;
    for (int entry = 0; entry < 1000; ++entry)
        blockTable += PadRight("\5Entry", 31);
    home.Write("QZ-BLKTB.A", blockTable);
    home.Write("IMAGES.TXT", "Ann Lee\r\n12 Elm St\r\nTroy NY\r\n\r\nBo Moss\r\nTroy NY\r\n\r\n");
    home.Write("ZIPS.TXT", "100-119 05401\r\n902\r\n");
    home.Write("QXLIST.CFG", "C:\r\n\\LETTROV\r\n\r\n\r\n");
    home.Write("BARCHARS.TXT", "abcd");
    home.Write("WORDS.RPL", "WAY Street\r\nMOSS Lichen Ash\r\nANN\r\n");
    home.Write("SUNDRY.REC", "2 5 7\r\n60 61\r\n");
    DefineLookupTables(home);
    // What a duplicates report that was cut short leaves behind.
    home.Write("MEMBERS.DUP", std::string("\3\0\0\0\4\0\0\0\0\0\0\0", 12));
    home.Write("FOXJET.CFG", "CLY\nENY\nTRF\n");
    // One script has sections for several programs, since every tour without keys hands this same
    // file to whichever program it runs.
    home.Write("JOB.SCP",
               "[MAIN]\nDO CHANGE=SUN*\nDO SELECT=0\nDO MAINT\nDO CHANGE=1\nDO TOOLS KAV\nDO EXIT\n"
               "[MAINT]\nDO RANGE=2-30\nDO TOOLS AUTODUPE=2\nDO REDEFINE\nDO EXIT\n"
               "[REBUILD]\nSET FIRST1=CITY-10 SECOND1=4-8 SECOND2=ZIP-5\nDO REDEFINE\n"
               "[KAV]\nSET SKIP=N NAME=\"Pat Lee\"\nDO RANGE=1-20 OUTPUT=5 OUTFILE=C++.TXT/O\n"
               "[PRINT PSFORM]\nSET ADV=35\nDO STATEMENT=R\nDO GETPOSTAL=ALL\nDO PRINT OUTPUT=1\n");

    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home.Root())) {
        // Relative paths make the keys independent of where this home lies on the disk, so that
        // Furnish can write the same files into another one.
        const std::string path = "./" + entry.path().lexically_relative(home.Root()).string();
        if (entry.is_regular_file())
            files[path] = home.Read(path);
    }
    return files;
}

// Every list is furnished in C:\LETTROV. One given another drive, or a dBase list given another
// folder, has no files there until a program next opens it, which makes a native list's afresh and
// refuses a dBase list whose file is not there. The folder itself may not exist.
bool MovedAway(std::string_view fault) {
    // A file missing from C:\LETTROV itself still counts as a fault, because Furnish puts the
    // lists there.
    return !fault.starts_with("C:\\LETTROV\\") &&
           (fault.ends_with(DescribeDosError(DosError::FileNotFound)) ||
            fault.ends_with(DescribeDosError(DosError::PathNotFound)));
}

}  // namespace

const std::map<std::string, std::string>& Furniture() {
    static const std::map<std::string, std::string> files = MakeFurniture();
    return files;
}

void Furnish(const test::TestHome& home, SampleList current, Random& random) {
    for (const auto& [path, contents] : Furniture())
        home.Write(path, contents);
    // MakeCurrent is given no home and works in the one entered, so this has to come before it. It
    // also has to follow the first call of Furniture, which works in a home of its own.
    EnterHome(home.Root());
    MakeCurrent(current);

    home.Set("printers", "slot1", Concat(random.Below(PrinterCount), " LPT1"));
    home.Set("sort", "expanded_memory_handles", Concat(random.Below(3)));
    for (const char* name : {"print_on_entry", "group_form_counter", "default_destination_name",
                             "first_barcode_variant", "second_barcode_variant"})
        home.Set("switches", name, random.OneIn(3) ? "on" : "off");
}

void ExpectSoundLists() {
    for (SampleList list : {SampleList::Members, SampleList::Suppliers, SampleList::Sundry}) {
        const std::string fault = listmaker::FindListFault(static_cast<int>(list));
        // The wording must match FindListFault's exactly, or a list that is merely marked in use
        // would fail the check.
        Expect(fault.empty() || fault == "the list is marked in use" || MovedAway(fault), fault);
    }
}

}  // namespace lettrova::soak
