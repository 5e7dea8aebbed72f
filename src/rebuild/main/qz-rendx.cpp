/*
 * Hands the index rebuild's entry point to RunProgram and returns its result.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "rebuild/rebuild_program.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, RebuildProgram, rebuild::RebuildProgramMain);
}
