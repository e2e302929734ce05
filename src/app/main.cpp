// VELMORA: the real program in a desktop window, with music.
#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
    velmora::CommandLine line = velmora::readCommandLine(argc, argv);
    if (line.exitStatus) return *line.exitStatus;
    return velmora::runProgram(argc, argv, line);
}
