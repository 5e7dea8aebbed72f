// A line being edited and the place of the cursor in it, apart from any screen.
#pragma once

#include <string>
#include <string_view>

namespace lettrova {

enum class Typing { Insert, Overwrite };

// The position counts from 1, and can be one past the text but never more than one past the width.
class LineBuffer {
public:
    LineBuffer(std::string_view text, int width);

    const std::string& Text() const { return text_; }
    int Position() const { return position_; }
    bool IsPastWidth() const { return position_ > width_; }

    // The cursor stays where it is, as far as the new text reaches.
    void SetText(std::string_view text);

    // False at the ends.
    bool Left();
    bool Right();
    void Home() { position_ = 1; }
    void End();
    void WordLeft();
    void WordRight();

    // Both move on past what they put in. What does not fit the width is lost.
    void Type(char character, Typing typing);
    void Type(std::string_view text, Typing typing);

    void Delete();
    void Backspace();
    void DeleteWord();

    // A capital belongs here: a word begins, or follows Mc or O'.
    bool StartsWord() const;

    // How far the cursor stands from the field's first cell, among the literals of a mask.
    int CursorOffset(std::string_view mask) const;

private:
    // A blank outside the text.
    char At(int position) const;

    template <typename Test>
    void SkipRight(Test test);

    std::string text_;
    int width_;
    int position_ = 1;
};

}  // namespace lettrova
