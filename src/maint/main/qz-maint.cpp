/*
 * Starts list maintenance through RunProgram and returns its exit code.
 */
#include "maint/session.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, MaintenanceProgram, maint::RunMaintenanceProgram);
}
