/*
 * Hands LayoutProgramMain to RunProgram and returns the result as exit status.
 */
#include "datastore/hand_off.h"
#include "layoutdef/layout_program.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, LayoutProgram, layoutdef::LayoutProgramMain);
}
