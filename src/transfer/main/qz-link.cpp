/*
 * Hands RunTransferProgram to RunProgram and returns its result as the exit code.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "transfer/file_transfer.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, TransferProgram, transfer::RunTransferProgram);
}
