/*
 * Runs the pre-pass as a program of its own through RunProgram.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "zipcoding/programs.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, PrePassProgram, zipcoding::RunPrePassProgram);
}
