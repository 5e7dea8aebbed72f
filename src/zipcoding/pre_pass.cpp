/*
 * Prepares a list for coding: it settles the options, lets the operator select records, sorts them
 * by state, city and street, and hands the counts to the coding program. An old report can be
 * reprinted instead, which ends the program before anything is changed. The sort needs the field
 * roles of the ZIP+4 session, so the session is closed only after it.
 */
#include "datastore/hand_off.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "platform/program.h"
#include "select/selection.h"
#include "sort/reference_file.h"
#include "sort/user_sort.h"
#include "texts/common.h"
#include "texts/zipcoding.h"
#include "zipclient/coding_options.h"
#include "zipclient/zip_session.h"
#include "zipcoding/cass_report.h"
#include "zipcoding/pre_pass_handoff.h"
#include "zipcoding/program_frame.h"
#include "zipcoding/programs.h"

namespace lettrova::zipcoding {

namespace {

SortDefinition OptimumOrder() {
    // A field that the layout lacks gives an empty part, and the others keep their fixed positions
    // in the key.
    const auto part = [](std::string_view name, int position, int length,
                         const AddressRoles::Role& role, FieldType type) {
        return role ? SortKeyDef{name, position, role->offset, length, type} : SortKeyDef{};
    };
    const AddressRoles& roles = ZipSession.roles;
    // State fills positions 1 to 2 of the key, city 3 to 8 and street 9 to 16.
    return {.keyLength = 17,
            .parts = {part("State", 1, 2, roles.state, FieldType::State),
                      part("City", 3, 6, roles.city, FieldType::City),
                      part("Street", 9, 8, roles.deliveryAddress, StreetKey)},
            .optimum = true,
            .skipCoded = CodingOptions.skipCoded == 'Y'};
}

// Returns only when there is something for the coding program to do or to report.
PreviouslyCoded OptimumSort() {
    while (true) {
        SetHelpContext("OPTIMUM Z+4 SORT");
        if (!RunSelectionDialog())
            ReturnToMenu();

        const UserSortOutcome outcome = RunUserSort(OptimumOrder());
        // The failing cases have no break and depend on GiveUp not returning. AllCoded counts as
        // success, because the earlier coded records can still be reported.
        switch (outcome.end) {
            using enum UserSortOutcome::End;
            case Sorted:
            case AllCoded: return outcome.previouslyCoded;
            // Continues the outer loop, so the operator gets the selection dialogue again.
            case SortAgain: continue;
            case NothingSelected: GiveUp("No Records Selected");
            case Failed: GiveUp("The Sort Failed");
            case Cancelled: ShowMessage(Message::SortCancelled); GiveUp("The Sort Was Cancelled");
        }
    }
}

}  // namespace

void RunPrePassProgram() {
    StartProgram();
    if (OfferCassReprint())
        ReturnToMenu();
    if (!ProgramParameters().empty() && ProgramParameters().front() == "SWAPPED")
        ShowMessage(Message::ProgramSwapped);
    if (!EditCodingOptions())
        ReturnToMenu();

    OpenListForCoding();
    DeleteReferenceFile();
    // Tested before the selection and the sort, which would be wasted without an engine.
    if (!ZipEnginePresent) {
        ShowMessage(Message::NoZipEngine);
        GiveUp("No ZIP+4 Engine");
    }
    const PreviouslyCoded previously = OptimumSort();
    CloseZipSession();

    // The previously coded records are also the first matches, so 120 of them start the coding
    // program's matched count at 120.
    WritePrePassHandoff({previously, previously.records});
    ExitToProgram(CodingProgram);
}

}  // namespace lettrova::zipcoding
