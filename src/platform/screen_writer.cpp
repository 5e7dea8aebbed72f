#include "platform/screen_writer.h"

#include "platform/codepage.h"

namespace lettrova::host {

namespace {

constexpr std::string_view HideCursor = "\x1B[?25l";

}  // namespace

bool IsTooSmall(TerminalSize size) {
    return size.columns < ScreenColumns || size.rows < ScreenRows - 1;
}

std::string_view ScreenWriter::Update(Cells cells, CursorState cursor, TerminalSize size) {
    bytes_.clear();
    if (size != size_)
        Start(size);
    if (IsTooSmall(size))
        return bytes_;

    for (int index = (firstRow_ - 1) * ScreenColumns; index < std::ssize(cells); ++index) {
        if (shown_[index] != cells[index]) {
            shown_[index] = cells[index];
            PutCell({index % ScreenColumns + 1, index / ScreenColumns + 1}, cells[index]);
        }
    }
    PutCursor(cursor);
    return bytes_;
}

void ScreenWriter::Start(TerminalSize size) {
    *this = {};
    size_ = size;
    firstRow_ = size.rows < ScreenRows ? 2 : 1;
    bytes_.append(HideCursor).append("\x1B[0m\x1B[H\x1B[2J");
    if (IsTooSmall(size))
        bytes_ += "Please enlarge this window\r\nto at least 80 x 24,\r\nor press Ctrl-C to end.";
}

void ScreenWriter::PutCell(Point at, Cell cell) {
    if (shape_ != CursorShape::Hidden) {
        shape_ = CursorShape::Hidden;
        bytes_ += HideCursor;
    }
    MoveTo(at);
    if (colours_ != cell.attribute) {
        colours_ = cell.attribute;
        const bool blinks = cell.attribute == cell.attribute.Blinking();
        Append(blinks ? "\x1B[5;38;5;" : "\x1B[25;38;5;", Palette[cell.attribute.Foreground()], "");
        Append(";48;5;", Palette[cell.attribute.Background() % DarkGrey], "m");
    }
    AppendUtf8(bytes_, CodePage437[static_cast<unsigned char>(cell.character)]);
    ++position_->column;
}

void ScreenWriter::PutCursor(CursorState cursor) {
    const Point at = cursor.position;
    if (at.row < firstRow_ || at.row > ScreenRows || at.column < 1 || at.column > ScreenColumns)
        cursor.shape = CursorShape::Hidden;
    if (cursor.shape != CursorShape::Hidden)
        MoveTo(at);
    if (cursor.shape == shape_)
        return;
    shape_ = cursor.shape;
    if (shape_ == CursorShape::Hidden)
        bytes_ += HideCursor;
    else
        bytes_ += shape_ == CursorShape::Block ? "\x1B[1 q\x1B[?25h" : "\x1B[3 q\x1B[?25h";
}

void ScreenWriter::MoveTo(Point at) {
    if (position_ == at)
        return;
    position_ = at;
    Append("\x1B[", at.row - firstRow_ + 1, "");
    Append(";", at.column, "H");
}

void ScreenWriter::Append(std::string_view before, int number, std::string_view after) {
    bytes_.append(before).append(std::to_string(number)).append(after);
}

}  // namespace lettrova::host
