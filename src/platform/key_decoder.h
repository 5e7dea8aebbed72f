// From the bytes that a terminal sends to PC keystrokes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/video.h"

namespace lettrova::host {

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

struct MouseReport {
    enum class Press { None, Left, Right };
    Press press = Press::None;
    Point position;
};

struct TerminalInput {
    bool complete = true;  // otherwise the bytes are only the start of something
    std::optional<Keystroke> key = {};
    std::optional<MouseReport> mouse = {};
    std::optional<bool> capsLock = {};
    Modifiers prefix = {};  // Ctrl-] asks for Alt on the next key, and Ctrl-\ for Ctrl
};

// Decodes exactly one key or report in xterm, Linux-console or CSI-u form, with the modifiers of
// earlier prefixes `added`. What means nothing to a PC is complete and empty.
TerminalInput DecodeInput(std::string_view bytes, Modifiers added = {});

// The same for bytes after which nothing more has come in time, such as a lone Esc.
TerminalInput DecodeStalledInput(std::string_view bytes, Modifiers added = {});

}  // namespace lettrova::host
