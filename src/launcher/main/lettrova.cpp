/*
 * Passes the arguments after the program's own name to Launch, whose status becomes the exit code.
 */
#include <string>
#include <vector>

#include "launcher/launcher.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return static_cast<int>(lettrova::launcher::Launch(arguments));
}
