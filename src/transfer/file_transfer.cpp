/*
 * Sends the files of the current directory over a serial line, or takes in the files that a peer
 * sends. Sender gives each file as a name packet followed by blocks, each led by its length; a
 * length of 0 ends the file, and an empty name ends the session. Receiver follows the same
 * sequence from the other side, so the two must change together. Both use a Link on top of a
 * SerialLine, and a TransferEnded thrown in either unwinds to RunOnLine.
 */
#include "transfer/file_transfer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "platform/files.h"
#include "platform/program.h"
#include "texts/common.h"
#include "texts/transfer.h"
#include "transfer/serial_line.h"

namespace lettrova::transfer {

namespace {

constexpr std::size_t MaxFiles = 801;
constexpr Attribute CaptionColours{Blue, LightGrey};

// The progress window, with a transfer's captions in place of a list job's.
class TransferDisplay {
public:
    // progress_ is constructed before the body runs, so the cleared rows are those of its window.
    // In the caption, action fills columns 0 to 27 and Block 28 to 32; ShowBlock later puts the
    // name at 12 to 23 and the number at 35 to 40.
    explicit TransferDisplay(std::string_view action) : progress_("File Transfer", 0) {
        SetHelpContext(TransferHelpName);  // a list job's keys do not work here
        constexpr int CountRows = 11;
        for (int row = 1; row <= CountRows; ++row)
            WriteVideoText(TextWindow.ToScreen({1, row}), TextWindow.colours,
                           BlankString(TextWindow.area.width));
        Show(0, FileRow, PadRight(PadRight(action, 28) + "Block", 41));
    }

    static void ShowBlock(std::string_view name, int number) {
        Show(12, FileRow, PadRight(name, 12));
        Show(35, FileRow, RightAligned(number, 6));
    }

    static void ShowCounts(std::int64_t sent, std::int64_t total) {
        Show(0, FileRow + 2, "Total Characters To Transfer      " + RightAligned(total, 7));
        Show(0, FileRow + 4, "Characters Transferred            " + RightAligned(sent, 7));
        // A file that has grown since total was added up can carry sent past it; the larger of the
        // two keeps the bar within its end.
        if (sent > 0)
            DrawProgressBar(sent, std::max(total, sent));
    }

private:
    static constexpr int FileRow = 4;

    static void Show(int indent, int row, std::string_view text) {
        WriteVideoText(TextWindow.ToScreen({9 + indent, row}), CaptionColours, text);
    }

    ScopedProgress progress_;
};

class Sender {
public:
    // Of 900 usable names, 801 stay and 99 are added to skipped_. total_ is summed last, so it
    // covers just the files that stay.
    Sender(Port& port, std::vector<FileInfo> files) : line_(port), files_(std::move(files)) {
        skipped_ =
            std::erase_if(files_, [](const FileInfo& file) { return !IsDosFileName(file.name); });
        if (files_.size() >= MaxFiles) {
            SoundBell();
            skipped_ += files_.size() - MaxFiles;
            files_.resize(MaxFiles);
        }
        for (const FileInfo& file : files_)
            total_ += static_cast<std::int64_t>(file.size);
    }

    // Without a file to send, nothing goes on the line.
    void Run() {
        if (files_.empty())
            ReportSkipped();
        else
            SendAll();
    }

private:
    void SendAll() {
        const TransferDisplay display("Sending");
        TransferDisplay::ShowCounts(0, total_);
        for (auto file = files_.begin(); file != files_.end() && !line_.Cancelled(); ++file)
            SendFile(file->name);
        // After a cancel this still tells the peer that no more files come, if it answers before
        // the line's deadline; otherwise the wait inside throws.
        link_.SendLinkPacket({});
        if (line_.Cancelled())
            return;
        ReportSkipped();
        ShowPrompt("Transfer Complete - Press Any Key Continue");
        WaitForAnyKey();
    }

    void ReportSkipped() const {
        if (skipped_ > 0)
            ShowMessage(Message::FilesSkipped, Concat(skipped_));
    }

    // The receiver replaces its file when it is told of the end, so that is never said of a part: a
    // file that has been begun is finished, or the transfer is broken off.
    void SendFile(const std::string& name) {
        File file;
        // The file is opened before its name is sent, so the peer never hears of one that cannot
        // be opened.
        if (Failed(file.Open(name, OpenMode::Read))) {
            ++skipped_;
            return;
        }
        TransferDisplay::ShowBlock(name, 1);
        link_.SendLinkPacket(name);

        std::string block;
        std::uint64_t offset = 0;
        // The loop ends only after an empty block has gone out, the receiver's mark for the end. A
        // file of 20000 bytes goes as 16384, 3616 and 0; an empty file goes as a single 0.
        for (int number = 1; number == 1 || !block.empty(); ++number) {
            TransferDisplay::ShowBlock(name, number);
            std::size_t count = 0;
            block.resize(BlockSize);
            Require(file.ReadUpTo(offset, block, count), name);
            // With count 0 all the data has already gone across, so even a cancelled transfer goes
            // on to send the end.
            if (line_.Cancelled() && count > 0)
                throw TransferEnded();
            block.resize(count);
            offset += count;
            SendBlock(block);
        }
        // On a disk that cannot be written the file merely stays among the modified ones.
        std::ignore = ClearArchiveBit(name);
    }

    void SendBlock(std::string_view block) {
        link_.SendLinkPacket(LongToText(Length(block)));
        while (!block.empty() && !link_.SendBlock(block)) {
            SoundBell();
            if (line_.Cancelled())
                throw TransferEnded();
        }
        sent_ += Length(block);
        TransferDisplay::ShowCounts(sent_, total_);
    }

    SerialLine line_;
    // Keeps a reference to line_, so line_ is declared first; the link_ of a copied Sender would
    // still use the original's line_.
    Link link_{line_};
    std::vector<FileInfo> files_;
    std::size_t skipped_ = 0;
    std::int64_t total_ = 0;
    std::int64_t sent_ = 0;
};

class Receiver {
public:
    explicit Receiver(Port& port) : line_(port) {}

    void Run() {
        const TransferDisplay display("Receiving");
        line_.FlushLinkInput();
        for (std::string name; !(name = link_.ReceiveLinkPacket()).empty();) {
            if (!IsDosFileName(name))
                Refuse(Concat("the name ", name));
            ReceiveFile(name);
        }
    }

private:
    [[noreturn]] static void Refuse(std::string what) {
        // The text may hold characters from the peer, so control characters are blanked before it
        // is shown.
        ControlsToBlanks(what);
        ShowMessage(Message::TransferRefused, what);
        throw TransferEnded();
    }

    void ReceiveFile(const std::string& name) {
        FileReplacement file;
        Require(file.Begin(name), name);
        std::uint64_t offset = 0;
        for (int number = 1;; ++number) {
            TransferDisplay::ShowBlock(name, number);
            const std::string block = ReceiveBlock();
            if (block.empty())
                return Require(file.Finish(), name);
            Require(file.Draft().WriteAt(offset, block), name);
            offset += block.size();
        }
    }

    // Empty at the end of the file.
    std::string ReceiveBlock() {
        const std::string count = link_.ReceiveLinkPacket();
        const long double size = ParseAmount(count);
        if (size > BlockSize)
            Refuse(Concat("a block of ", count));

        std::string block;
        while (size >= 1 && !line_.Cancelled() &&
               !link_.ReceiveBlock(block, static_cast<std::size_t>(size)))
            SoundBell();
        // Thrown even after a good block or a length of 0, so a cancelled receive never reaches
        // Finish.
        if (line_.Cancelled())
            throw TransferEnded();
        return block;
    }

    SerialLine line_;
    Link link_{line_};
};

// The locals of transfer, its display among them, are gone before the handler shows a message. An
// operator's cancel leaves lineFailed false and ends quietly.
template <typename Transfer>
void RunOnLine(const Port& port, Transfer transfer) {
    if (!port.IsLine()) {
        ShowMessage(Message::NoSerialLine);
        return;
    }
    try {
        transfer();
    } catch (const TransferEnded& end) {
        if (end.lineFailed)
            ShowMessage(Message::LineHasGone);
    }
}

}  // namespace

void SendFiles(Port& port) {
    RunOnLine(port, [&port] {
        const std::optional<bool> modifiedOnly = PromptYesNo("Send Modified Files Only", {});
        if (!modifiedOnly)
            return;
        std::vector<FileInfo> files = FindFiles("*.*");
        // SendFile clears the archive bit of what it has sent, and the system sets it again on a
        // write, so this keeps the files changed since then.
        if (*modifiedOnly)
            std::erase_if(files, [](const FileInfo& file) { return !file.archive; });
        // No return is needed here: with no files and nothing skipped, Run does nothing.
        if (files.empty())
            ShowMessage(Message::NothingToSend);
        Sender(port, std::move(files)).Run();
    });
}

void ReceiveFiles(Port& port) {
    RunOnLine(port, [&port] { Receiver(port).Run(); });
}

}  // namespace lettrova::transfer
