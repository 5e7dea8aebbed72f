/*
 * Shows the help file in a window over the screen and lets the reader move about in it. ShowHelp
 * opens the file, picks a starting topic and hands it to HelpViewer, whose loop draws a page,
 * reads a command and obeys it until Obey gives false. GoTo is the one way into a topic: it loads
 * and paginates the text, while history_ holds the places that Back returns to. LastTopic outlives
 * the viewer, so later help without a context can open where the reader left off.
 */
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "console/file_names.h"
#include "console/key_commands.h"
#include "console/keys.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/help_file.h"
#include "dialogue/help_pages.h"
#include "dialogue/pick_list.h"
#include "dialogue/window.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr std::size_t MaxContextLength = 16;
constexpr std::size_t HistoryLength = 20;
constexpr int IndexEntryWidth = 16;

constexpr WindowDefinition Box{.title = "Lettrova Help                               ",
                               .x1 = 10,
                               .x2 = 70,
                               .y1 = 4,
                               .y2 = 20,
                               .frame = {Black, LightGrey},
                               .text = HelpTextColours,
                               .shadow = true,
                               .name = HelpWindowName};
constexpr int BoxWidth = Box.x2 - Box.x1 + 1;
constexpr Point TextCorner{Box.x1 + 1, Box.y1};
constexpr Point NamePosition{Box.x1 + 35, Box.y1 - 1};
constexpr int NameWidth = 18;
constexpr int IndicatorInset = 14;  // from the right edge of the width that the file names

// 0 is no topic, so ViewTopic fails on it and ShowHelp goes on to its next candidate.
int LastTopic = 0;

enum Command {
    RowAbove = PlainCharacterCommand + 1,
    RowBelow,
    PreviousPage,
    NextPage,
    PreviousReference,
    NextReference,
    Leave,
    Follow,
    Back,
    FirstPage,
    LastPage,
    Index,
};

constexpr Keystroke Ctrl(char letter) {
    // A control character lies 64 below its letter: 'E' (69) gives 5, 'M' gives 13 for Enter and
    // '[' gives 27 for Escape.
    return {static_cast<std::uint8_t>(letter - '@')};
}

constexpr Keystroke Special(Key key) {
    return {0, KeyCode(key)};
}

int ReadCommand() {
    constexpr Keystroke Escape = Ctrl('[');
    constexpr Keystroke Enter = Ctrl('M');
    // clang-format off
    static const std::vector<KeyBinding> keys = {
        {{Special(Key::Up)}, RowAbove},    {{Ctrl('E')}, RowAbove}, {{Ctrl('W')}, RowAbove},
        {{Special(Key::Down)}, RowBelow},  {{Ctrl('X')}, RowBelow}, {{Ctrl('Z')}, RowBelow},
        {{Special(Key::PgUp)}, PreviousPage},       {{Ctrl('R')}, PreviousPage},
        {{Special(Key::PgDn)}, NextPage},           {{Ctrl('C')}, NextPage},
        {{Special(Key::Left)}, PreviousReference},  {{Ctrl('S')}, PreviousReference},
        {{Special(Key::Right)}, NextReference},     {{Ctrl('D')}, NextReference},
        {{Special(Key::Home)}, FirstPage},          {{Ctrl('Q'), Ctrl('R')}, FirstPage},
        {{Special(Key::End)}, LastPage},            {{Ctrl('Q'), Ctrl('C')}, LastPage},
        {{Escape}, Leave},
        {{Enter}, Follow},
        {{Special(Key::AltF1)}, Back},
        {{Special(Key::F1)}, Index},
    };
    // clang-format on
    return ReadKeyCommand(keys, ReadKeystroke);
}

std::string PageIndicator(bool before, bool after) {
    // 11 columns in each case, so a new indicator covers the old one whole. Frame line fills the
    // place of a key that would lead nowhere.
    return Glyphs(before ? U" PgUp" : U"═════") + Glyphs(before && after ? U"/" : U"═") +
           Glyphs(after ? U"PgDn " : U"═════");
}

class HelpViewer {
public:
    // The clamp, 14 to 63, keeps the indicator from starting left of the box and gives GoTo 10 to
    // 59 columns of text. The widest row, from column 11, thus ends at column 69, inside x2.
    explicit HelpViewer(const HelpFile& file)
        : file_(file), width_(std::clamp(file.Width(), IndicatorInset, BoxWidth + 2)) {}

    // False when the topic cannot be loaded.
    bool ViewTopic(int topic) {
        if (!GoTo({topic}))
            return false;
        do {
            Draw();
        } while (Obey(ReadCommand()));
        // GoTo leaves place_ alone when a topic cannot be loaded, so a reference to a damaged
        // topic ends the help but the topic last shown is the one remembered.
        LastTopic = place_.topic;
        return true;
    }

private:
    struct Place {
        int topic = 0;
        int page = 0;
        int reference = 0;  // on the page, if it has any
    };

    const HelpPage& Page() const { return pages_[place_.page]; }
    int FinalPage() const { return static_cast<int>(pages_.size()) - 1; }

    // This and the commands that lead to another topic give false to end the help.
    bool Obey(int command) {
        switch (command) {
            case RowAbove: Select(&HelpPage::NeighbourByRow, -1); break;
            case RowBelow: Select(&HelpPage::NeighbourByRow, +1); break;
            case PreviousReference: Select(&HelpPage::Neighbour, -1); break;
            case NextReference: Select(&HelpPage::Neighbour, +1); break;
            case PreviousPage: TurnTo(place_.page - 1); break;
            case NextPage: TurnTo(place_.page + 1); break;
            case FirstPage: TurnTo(0); break;
            case LastPage: TurnTo(FinalPage()); break;
            case Follow: return FollowReference();
            case Back: return GoBack();
            case Index: return PickFromIndex();
            case Leave: return false;
            default: break;
        }
        return true;
    }

    void Select(int (HelpPage::*neighbour)(int, int) const, int step) {
        // HelpPage's methods take a remainder by the number of references, so a page without any
        // must not reach them.
        if (!Page().references.empty())
            place_.reference = (Page().*neighbour)(place_.reference, step);
    }

    void TurnTo(int page) {
        // Past either end the page and the selected reference stay as they are; a real turn
        // selects the new page's first reference.
        if (page >= 0 && page <= FinalPage() && page != place_.page)
            place_ = {place_.topic, page};
    }

    bool GoTo(Place place) {
        const std::optional<std::string> text = file_.LoadTopic(place.topic);
        if (!text)
            return false;
        // The same text and width give the same pages, so the page and reference of an earlier
        // Place still fit when GoBack returns to it.
        pages_ = PaginateTopic(*text, width_ - 4);
        place_ = place;
        return true;
    }

    bool Visit(int topic) {
        // With 20 places held, the oldest makes room.
        if (history_.size() == HistoryLength)
            history_.pop_front();
        history_.push_back(place_);
        return GoTo({topic});
    }

    bool FollowReference() {
        return Page().references.empty() || Visit(Page().references[place_.reference].topic);
    }

    bool GoBack() {
        if (history_.empty())
            return true;
        // Copied before pop_back destroys it. The place being left is not recorded, so there is no
        // way forward again.
        const Place earlier = history_.back();
        history_.pop_back();
        return GoTo(earlier);
    }

    bool PickFromIndex() {
        const std::vector<int> topics = file_.IndexedTopics();
        if (topics.empty())
            return true;
        // Runs parallel to topics, so the choice, counted from 0, is a subscript of both. Leaving
        // the list without a choice stays on the topic.
        std::vector<std::string> names;
        for (int topic : topics)
            names.push_back(file_.TopicName(topic));
        const std::optional<int> choice = RunPickList(names, IndexEntryWidth, "Help Index");
        return !choice || Visit(topics[*choice]);
    }

    void Draw() const {
        ClearTextWindow();
        int row = TextCorner.row;
        for (const std::vector<Cell>& cells : Page().rows)
            RestoreVideoArea({{TextCorner.column, row++, static_cast<int>(cells.size())}, cells});

        if (!Page().references.empty()) {
            const CrossReference& selected = Page().references[place_.reference];
            SetVideoColours({TextCorner.column + selected.column, TextCorner.row + selected.row,
                             selected.length},
                            {Yellow, Magenta});
        }

        const std::string name = Concat(' ', file_.TopicTitle(place_.topic), ' ');
        WriteVideoText(NamePosition, {LightCyan, LightGrey},
                       Concat('-', CentreText(name, NameWidth), '-'));
        WriteVideoText({Box.x1 + width_ - IndicatorInset, Box.y2 + 1}, Box.frame,
                       PageIndicator(place_.page > 0, place_.page < FinalPage()));
    }

    const HelpFile& file_;
    int width_;
    std::vector<HelpPage> pages_;
    Place place_;
    std::deque<Place> history_;
};

std::optional<HelpFile> OpenHelpFile() {
    const std::optional<std::string> path = FindOnPath("qx.hlp");
    std::string contents;
    if (!path || Failed(ReadWholeFile(*path, contents)))
        return std::nullopt;
    return HelpFile::Parse(std::move(contents));
}

int WantedTopic(const HelpFile& file) {
    // An explicit topic comes before the context's name. With the context empty or "HELP", the
    // topic last shown comes up again.
    if (ExplicitHelpTopic != 0)
        return ExplicitHelpTopic;
    return HelpContext.empty() || HelpContext == "HELP" ? LastTopic
                                                        : file.FindTopicByName(HelpContext);
}

}  // namespace

void SetHelpContext(std::string_view name) {
    HelpContext = name.substr(0, MaxContextLength);
}

void ShowHelp() {
    const std::optional<HelpFile> file = OpenHelpFile();
    if (!file || !HasTerminal())
        return;

    // These three are undone in reverse order when the help ends: the window goes first and the
    // prompt row comes back last. They come after the checks, so a call that can show nothing
    // leaves the screen alone.
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    const ScopedValue cursor(Cursor.shape, CursorShape::Hidden);
    const ScopedWindow open(Box);
    ShowPrompt(
        Glyphs(U"F1-Index  Alt-F1 Prev Help ↑↓→←-Pick topic  <─┘-Go to topic  Esc-Exit Help"));

    HelpViewer viewer(*file);
    // All three are worked out before the first is tried. ViewTopic gives true once it has shown a
    // topic, even if a reference from there failed to load, so the next candidate serves only when
    // nothing came up.
    for (int topic : {WantedTopic(*file), file->FindTopicByName(HelpContext), FallbackHelpTopic}) {
        if (viewer.ViewTopic(topic))
            break;
    }
}

void ForgetHelpTopic() {
    LastTopic = 0;
}

}  // namespace lettrova
