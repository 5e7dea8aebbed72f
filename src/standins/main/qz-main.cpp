/*
 * Hands RunMenuProgram to RunProgram, under the program name MenuProgram.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "standins/menu_program.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, MenuProgram, standins::RunMenuProgram);
}
