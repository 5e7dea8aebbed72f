/*
 * Runs the block table editor under RunProgram, whose result becomes the exit status.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "smalltools/block_tables.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, TableEditorProgram, smalltools::RunBlockTableEditor);
}
