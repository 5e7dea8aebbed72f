/*
 * Runs the label image converter under RunProgram, whose result becomes the exit status.
 */
#include "datastore/hand_off.h"
#include "platform/program.h"
#include "smalltools/label_images.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, LabelConverterProgram, smalltools::RunLabelImageConverter);
}
