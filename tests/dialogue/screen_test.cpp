/*
 * Checks how screens are stored in a header file and a field file, how the next input field is
 * chosen, and what PaintScreen puts into video memory. Each field is a 106-byte record, and a
 * 16-bit link in it names the next one; the last link of a screen points back to its first record.
 * ScreenStore saves two screens before each test, so records 0 to 2 belong to screen 0 and records
 * 3 and 4 to screen 1. Most tests change one screen and then confirm that the other is still
 * whole.
 */
#include "dialogue/screen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

#include "console/text.h"
#include "dialogue/fixtures.h"
#include "dialogue/masks.h"
#include "dialogue/window.h"
#include "platform/files.h"
#include "platform/program.h"

namespace lettrova::test {
namespace {

constexpr ScreenFiles Files{"T.HDR", "T.FLD"};

// A prompt for each capital, an input field for each other character.
Screen MakeScreen(std::string_view texts) {
    Screen screen;
    // -1 marks a screen that has no records yet.
    screen.window.firstFieldRecord = screen.window.ownRecord = -1;
    for (char text : texts) {
        FieldDescriptor& field = screen.fields.emplace_back();
        field.text = Concat(text);
        field.kind = IsUpper(text) ? FieldKind::Prompt : FieldKind::Input;
    }
    return screen;
}

// Works on real files in a home of its own, so each test starts from the same two screens. Its
// helpers either go through LoadScreen and SaveScreen, or read and patch the links in the raw
// bytes.
class ScreenStore : public testing::Test {
protected:
    ScreenStore() {
        for (std::string_view texts : {"abc", "xy"}) {
            Screen screen = MakeScreen(texts);
            SaveScreen(screen, NewScreen, Files);
        }
    }

    static std::string Stored(int number) {
        std::string texts;
        for (const FieldDescriptor& field : LoadScreen(Files, number).fields)
            texts += field.text;
        return texts;
    }

    // Loads first, so that the save knows the chain the screen already has.
    static void Replace(int number, std::string_view texts) {
        Screen screen = LoadScreen(Files, number);
        screen.fields = MakeScreen(texts).fields;
        SaveScreen(screen, number, Files);
    }

    std::vector<int> Links() const {
        const std::string file = home.Read(Files.fields);
        std::vector<int> links;
        // The link lies at offset 98 of each record, low byte first.
        for (std::size_t at = 98; at < file.size(); at += 106)
            links.push_back(file[at] | file[at + 1] << 8);
        return links;
    }

    void Relink(int record, std::int16_t next) const {
        std::string file = home.Read(Files.fields);
        file.replace(record * 106 + 98, 2, AsText(BytesOf(Int16(next))));
        home.Write(Files.fields, file);
    }

    TestHome home;
};

TEST_F(ScreenStore, AChainIsReusedAndGrowsAtTheEndOfTheFile) {
    EXPECT_EQ(Links(), std::vector({1, 2, 0, 4, 3}));
    EXPECT_EQ(CountScreens(Files), 2);
    EXPECT_EQ(ReadScreenHeader(Files, 1)->ownRecord, 1);

    Replace(0, "defgh");
    // Five fields reuse records 0, 1 and 2 and add 5 and 6 behind the other screen: 0, 1, 2, 5, 6
    // and back to 0.
    EXPECT_EQ(Links(), std::vector({1, 2, 5, 4, 3, 6, 0}));
    Replace(0, "ij");
    // The shorter chain closes at record 1. Records 2, 5 and 6 keep their old links, but nothing
    // leads to them and the file does not shrink.
    EXPECT_EQ(Links(), std::vector({1, 0, 5, 4, 3, 6, 0}));
    EXPECT_EQ(Stored(0) + Stored(1), "ijxy");
}

TEST_F(ScreenStore, WhatHoldsOnlyInMemoryIsNotSaved) {
    Screen screen = LoadScreen(Files, 0);
    screen.window.deleted = true;
    screen.window.unused120[4] = 9;
    // SetType changes what is stored, RetypeInMemory just what the loaded screen uses. The save
    // must write the first and leave the second in place.
    screen.fields[0].SetType(FieldType::ZipPlus4);
    screen.fields[0].RetypeInMemory(FieldType::Zip);
    SaveScreen(screen, 0, Files);

    EXPECT_EQ(screen.fields[0].type, FieldType::Zip);
    // These six bytes follow the link up to the end of record 0.
    EXPECT_EQ(home.Read(Files.fields).substr(100, 6), std::string(6, '\0'));
    const Screen loaded = LoadScreen(Files, 0);
    EXPECT_EQ(loaded.fields[0].type, FieldType::ZipPlus4);
    EXPECT_FALSE(loaded.window.deleted);
    EXPECT_EQ(loaded.window.unused120[4], 9);
}

TEST_F(ScreenStore, ABrokenChainShowsAsSuchAndSavingItSparesTheOthers) {
    const std::string sound = home.Read(Files.fields);
    // The link of record 1 leads past the end, to a negative number, to itself, or into the other
    // screen. In the last case x and y are read as well, until 4 leads back to 3 instead of to 0.
    // What was readable stays, followed by a field with the error text.
    for (const auto& [link, readable] :
         {std::pair<std::int16_t, std::string>{99, "ab"}, {-1, "ab"}, {1, "ab"}, {3, "abxy"}}) {
        home.Write(Files.fields, sound);
        Relink(1, link);
        EXPECT_TRUE(LoadScreen(Files, 0).damaged);
        EXPECT_EQ(Stored(0), readable + "Fatal Error  List is Corrupted");
        // With link 3 the chain runs through records of screen 1, so a save that simply followed
        // it would overwrite x and y.
        Replace(0, "defg");
        EXPECT_EQ(Stored(0) + Stored(1), "defgxy") << link;
    }

    // Screen 2 is past the end of the headers: loading gives a substitute, and saving under that
    // number creates it.
    EXPECT_EQ(LoadScreen(Files, 2).window.title, "Corrupted Screen File");
    Replace(2, "z");
    EXPECT_EQ(Stored(0) + Stored(2), "defgz");
}

TEST_F(ScreenStore, ASaveThatFailsChangesNothing) {
    const auto contents = [this] { return home.Read(Files.headers) + home.Read(Files.fields); };
    const std::string before = contents();
    for (const auto& [failing, file] : {std::pair{FileCall::Write, Files.fields},
                                        {FileCall::Write, Files.headers},
                                        {FileCall::Open, Files.fields}}) {
        Screen screen = MakeScreen("new");
        // The hook fails one kind of call on one file, and lasts until the end of this round.
        const ScopedValue fault(FileFaultHook, [&](FileCall call, std::string_view path) {
            return call == failing && path == file ? DosError::AccessDenied : DosError::None;
        });
        EXPECT_THROW(SaveScreen(screen, NewScreen, Files), RuntimeError);
        // The screen in memory must not claim records that did not reach the file.
        EXPECT_EQ(screen.window.firstFieldRecord, -1);
    }
    // Three records can be reused, so 32764 more would be needed, numbered 5 to 32768, one more
    // than a signed 16-bit link can hold. The screen number below exceeds the same limit.
    EXPECT_THROW(Replace(0, std::string(32767, 'a')), RuntimeError);
    EXPECT_THROW(Replace(32768, "a"), RuntimeError);
    EXPECT_EQ(contents(), before);
}

TEST_F(ScreenStore, ASaveCutShortAtAnyStepLeavesOneScreenWhole) {
    const std::string headers = home.Read(Files.headers);
    const std::string fields = home.Read(Files.fields);
    const auto shown = [](int number) {
        return Concat(LoadScreen(Files, number).window.title, ':', Stored(number));
    };
    // Each round lets one later rename fail, until a save needs fewer renames than that. So the
    // test covers each step without knowing how many there are.
    for (int failing = 1;; ++failing) {
        home.Write(Files.headers, headers);
        home.Write(Files.fields, fields);
        Screen screen = LoadScreen(Files, 0);
        screen.window.title = "New";
        screen.fields = MakeScreen("defgh").fields;
        int renames = 0;
        {
            const ScopedValue fault(FileFaultHook, [&](FileCall call, std::string_view) {
                // Other calls do not count, because the increment stands behind the test for
                // Rename.
                return call == FileCall::Rename && ++renames == failing ? DosError::AccessDenied
                                                                        : DosError::None;
            });
            try {
                SaveScreen(screen, 0, Files);
                // A save may survive a failed rename, but then it must be complete; if it throws,
                // the old title and fields must both remain. A mixture such as "New:abc" fails
                // either way.
                EXPECT_EQ(shown(0), "New:defgh") << failing;
                EXPECT_EQ(LoadScreen(Files, 0).window.firstFieldRecord,
                          screen.window.firstFieldRecord);
            } catch (const RuntimeError&) {
                EXPECT_EQ(shown(0), ":abc") << failing;
            }
        }
        EXPECT_EQ(shown(1), ":xy");
        if (renames < failing) {  // nothing failed
            EXPECT_EQ(Links(), std::vector({1, 2, 5, 4, 3, 6, 0}));
            break;
        }
    }
}

TEST(FieldRing, StepsOverPromptsAndSkippedFields) {
    Screen screen = MakeScreen("AbCde");
    screen.GetField(4).skipped = true;
    // Fields count from 1: b is 2, the skipped d is 4 and e is 5. FieldRingWrapped tells about the
    // latest call, so it is checked before the next one.
    EXPECT_EQ(NextInputField(screen, 2), 5);
    EXPECT_FALSE(FieldRingWrapped);
    EXPECT_EQ(NextInputField(screen, 5), 2);
    EXPECT_TRUE(FieldRingWrapped);
    EXPECT_EQ(NextInputField(screen, 5, Direction::Backward, SkippedFields::Include), 4);
    // With no input field at all, the search ends where it began.
    EXPECT_EQ(NextInputField(MakeScreen("AB"), 2), 2);
}

TEST(FieldRing, ACaptionIsThePromptBeforeTheField) {
    Screen screen = MakeScreen("AbCd");
    SetFieldText(screen, 1, "Zip+4:  ");
    SetFieldText(screen, 3, " - ");
    // The colon and the spaces after it are dropped. " - " leaves nothing to show, so field 4 is
    // named by its place among the input fields, the second.
    EXPECT_EQ(GetFieldCaption(screen, 2), "Zip+4");
    EXPECT_EQ(GetFieldCaption(screen, 4), "Fld #2");
}

TEST(PaintScreen, InputAreasTakeTheirShownWidths) {
    MaskTable[DateMask] = "  /  /  ";
    Screen screen = MakeScreen("Abcd");
    screen.window = DefineWindow({.x1 = 5, .x2 = 14, .y1 = 5, .y2 = 8, .text = {White, Blue}});
    for (Byte row = 1; row <= 4; ++row) {
        FieldDescriptor& field = screen.GetField(row);
        std::tie(field.column, field.row, field.width, field.mask) =
            std::tuple(2, row, 6, DateMask);
    }
    screen.GetField(3).type = FieldType::Lookup;
    screen.GetField(4).type = FieldType::Calculated;

    const ScopedWindow open(screen.window);
    PaintScreen(screen);
    std::string backgrounds;
    for (const Cell& cell : SaveVideoArea({5, 6, 10, 3}).cells)
        backgrounds += Concat(static_cast<int>(cell.attribute.Background()));
    EXPECT_EQ(TextAt({5, 5}, 3), " A ");
    // Each digit is the background of one cell, and 1 is the window's blue. The plain field takes
    // 8 cells, its 6 characters and two slashes; the lookup and calculated fields keep their 6 in
    // spite of the mask.
    EXPECT_EQ(backgrounds, Concat("1333333331", "1333377111", "1555555111"));
}

}  // namespace
}  // namespace lettrova::test
