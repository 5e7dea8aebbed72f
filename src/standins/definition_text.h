// Labels and forms as text: option lines, and a row of items after each "|".
// docs/guide/printing.md describes the format.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue/screen.h"

namespace lettrova::standins {

enum class DefinitionKind { Label, Form };

// Its text names the line.
struct DefinitionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The definition as it is stored, not yet given a place in the files.
Screen ParseDefinition(DefinitionKind kind, std::span<const std::string> lines,
                       const Screen& layout);

// An address label, or a form with every field.
std::vector<std::string> StandardDefinition(DefinitionKind kind, const Screen& layout);

}  // namespace lettrova::standins
