// VELMORA: the real program in a desktop window, with music.
#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    velmora::CommandLine line = velmora::readCommandLine(arguments);
    if (line.exitStatus) return *line.exitStatus;
    return velmora::runProgram(argc, argv, line);
}
