#include "entry/line_buffer.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

LineBuffer::LineBuffer(std::string_view text, int width) : width_(width) {
    SetText(text);
}

void LineBuffer::SetText(std::string_view text) {
    text_ = SliceText(text, 1, width_);
    position_ = std::min(position_, Length(text_) + 1);
}

char LineBuffer::At(int position) const {
    return position >= 1 && position <= Length(text_) ? text_[position - 1] : ' ';
}

bool LineBuffer::Left() {
    if (position_ == 1)
        return false;
    --position_;
    return true;
}

bool LineBuffer::Right() {
    if (position_ > Length(text_))
        return false;
    ++position_;
    return true;
}

void LineBuffer::End() {
    position_ = std::max(position_, std::min(Length(text_) + 1, width_));
}

template <typename Test>
void LineBuffer::SkipRight(Test test) {
    while (test(At(position_)) && Right()) {
    }
}

void LineBuffer::WordRight() {
    const auto separates = [](char c) { return Contains(" ,.", c); };
    SkipRight(separates);
    SkipRight([](char c) { return c != ' '; });
    SkipRight(separates);
}

void LineBuffer::WordLeft() {
    while (Left() && At(position_) == ' ') {
    }
    while (At(position_ - 1) != ' ')
        Left();
}

void LineBuffer::Type(char character, Typing typing) {
    if (IsPastWidth())
        return;
    text_.replace(position_ - 1, typing == Typing::Insert ? 0 : 1, 1, character);
    text_.resize(std::min(Length(text_), width_));
    ++position_;
}

void LineBuffer::Type(std::string_view text, Typing typing) {
    for (char character : text)
        Type(character, typing);
}

void LineBuffer::Delete() {
    text_.erase(position_ - 1, 1);
}

void LineBuffer::Backspace() {
    if (Left())
        Delete();
}

void LineBuffer::DeleteWord() {
    const std::size_t start = position_ - 1;
    text_.erase(start, text_.find_first_not_of(' ', text_.find(' ', start)) - start);
}

bool LineBuffer::StartsWord() const {
    const char last = At(position_ - 1);
    const char before = At(position_ - 2);
    return Contains(" \"(-.", last) || (before == 'M' && last == 'c') ||
           (IsUpper(before) && last == '\'');
}

int LineBuffer::CursorOffset(std::string_view mask) const {
    int offset = 0;
    for (int passed = 0;; ++passed, ++offset) {
        while (offset < Length(mask) && mask[offset] != ' ')
            ++offset;
        if (passed == position_ - 1)
            return offset;
    }
}

}  // namespace lettrova
