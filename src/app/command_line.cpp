#include "app/command_line.h"

#include "platform/game_keys.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

void print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

// The key lists of the README and the AppStream text say the same, line for line.
QString keyList() {
    const std::vector<keys::KeyLine> lines = keys::keyLines();
    std::size_t width = 0;
    for (const keys::KeyLine& line : lines) width = std::max(width, line.keys.size());
    QString text = "\nKeys:\n";
    for (const keys::KeyLine& line : lines) {
        text += "  " + QString::fromStdString(line.keys).leftJustified(int(width) + 3);
        text += QString::fromStdString(line.does) + "\n";
    }
    return text;
}

const char* const kController = R"(
A game controller plays too: the d-pad and the left stick are the arrows,
A is Space, X is N, Y is M, Start is F8 in a game and Enter elsewhere, and Back is Esc.
)";

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    const QString program = QFileInfo(arguments.value(0, "velmora")).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription("VELMORA, a single-player arcade space shooter.");
    QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    QCommandLineOption record("record", "Also write the session to FILE as a scenario for velmora-scenario (for a bug report).",
                              "FILE");
    parser.addOptions({help, version, record});

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    QString error = parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        error = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        print(stderr, QString("%1: %2\nTry '%1 --help' for more information.\n").arg(program, error));
        line.exitStatus = 2;
    } else if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        print(stdout, parser.helpText().replace("<executable_name>", program) + keyList() + kController);
        line.exitStatus = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QString("VELMORA %1\n").arg(VELMORA_VERSION));
        line.exitStatus = 0;
    } else if (parser.isSet(record)) {
        line.recordFile = parser.value(record);
    }
    return line;
}

}  // namespace velmora
