/*
 * Runs the designer for forms under the program name FormDesignerProgram, by way of RunProgram.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "standins/designer.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, FormDesignerProgram,
                      [] { standins::RunDesigner(standins::DefinitionKind::Form); });
}
