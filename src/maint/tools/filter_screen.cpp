#include "maint/tools/filter_screen.h"

#include <array>
#include <utility>

#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/key_bar.h"
#include "entry/form.h"
#include "texts/common.h"
#include "texts/tools.h"

namespace lettrova::maint {

namespace {

struct Switch {
    FieldNumber field;
    bool FilterOptionSet::*option;
};

constexpr std::array<Switch, 8> Switches = {{
    {FilterField::Compress, &FilterOptionSet::compressBlanks},
    {FilterField::LeadingBlanks, &FilterOptionSet::removeLeadingBlanks},
    {FilterField::AllCaps, &FilterOptionSet::allCaps},
    {FilterField::MixedCase, &FilterOptionSet::mixedCase},
    {FilterField::BlankInstead, &FilterOptionSet::blankCharacters},
    {FilterField::Controls, &FilterOptionSet::stripControls},
    {FilterField::HighBit, &FilterOptionSet::stripHighBit},
    {FilterField::LeadingZeros, &FilterOptionSet::removeLeadingZeros},
}};

}  // namespace

bool EditFilterOptions() {
    const ScopedKeyBar keyBar;
    OpenSystemScreen screen(SystemScreen::Filter);
    for (const auto& [field, option] : Switches)
        SetFieldText(screen, field, FilterOptions.*option ? "Y" : "N");
    SetFieldText(screen, FilterField::Characters, FilterOptions.characters);
    SwitchKeyBar(Menu::Form);
    ShowFields(screen);
    if (EditForm(screen) == Key::F10)
        return false;

    FilterOptions.characters = GetFieldText(screen, FilterField::Characters);
    RemoveBlanks(FilterOptions.characters);
    bool anyOn = !FilterOptions.characters.empty();
    for (const auto& [field, option] : Switches) {
        FilterOptions.*option = UpperCaseAscii(GetFieldText(screen, field)) == "Y";
        anyOn |= FilterOptions.*option;
    }
    FilterOptions.mixedCase &= !FilterOptions.allCaps;
    return anyOn;
}

std::string FilterTitle(const FilterOptionSet& options) {
    std::string title = options.allCaps ? "ALL CAPS" : options.mixedCase ? "Mixed case" : "";
    const auto add = [&title](bool on, std::string_view name) {
        if (on)
            title += Concat("/-", name);
    };
    add(options.removeLeadingBlanks, "Lead Spc");
    add(options.compressBlanks, "Space");
    add(!options.characters.empty(), options.characters);
    add(options.stripControls, "CTRL");
    add(options.stripHighBit, "HiBit");
    return title;
}

}  // namespace lettrova::maint
