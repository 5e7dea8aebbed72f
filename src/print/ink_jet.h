// The ink-jet addressing system with up to four heads, which takes a label at a time.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lettrova {

// The printer record that labels set up from MCSIJ.TBL.
inline constexpr int InkJetRecord = 25;

struct InkJetHead {
    std::string name;  // empty when the head is not used
    int lines = 0;
};
using InkJetHeads = std::array<InkJetHead, 4>;

// One label's lines, dealt out to the heads.
std::string InkJetLabelBytes(const InkJetHeads& heads, std::span<const std::string> lines);

// Whether CurrentPrinter is one.
bool IsInkJet();

// When its slot is set up: passes FOXJET.CFG on to the controller.
void StartInkJet();

// Reads MCSIJ.TBL and sends each head its parameters.
void SetUpInkJetHeads();

// The lines of a label or form; 0 for a job that has neither.
void SetInkJetLines(int lines);

// Collects a line, and sends the label when it is complete. False when no label is being collected.
bool TakeInkJetLine(std::string_view line);

}  // namespace lettrova
