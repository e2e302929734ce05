#include "app/command_line.h"

#include "platform/game_keys.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

// The temporary byte array lives until the end of the full expression, so the pointer stays valid
// while fputs reads it.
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


const char* const kOptions[] = {"h", "help", "v", "version", "record"};

// The option of an argument, without its dashes and value ("-platform" → "platform"), or nothing for
// a word that is no option.
std::optional<std::string> optionOf(const std::string& argument) {
    if (argument.size() < 2 || argument[0] != '-') return std::nullopt;
    const std::size_t from = argument[1] == '-' ? 2 : 1;
    const std::size_t eq = argument.find('=');
    return argument.substr(from, eq == std::string::npos ? std::string::npos : eq - from);
}

// The first option given that the program does not know, as it was given.
std::optional<std::string> unknownOption(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        const auto name = optionOf(arguments[i]);
        if (!name) continue;
        bool known = false;
        for (const char* o : kOptions) known = known || *name == o;
        if (!known) return arguments[i].substr(0, arguments[i].find('='));
        if (*name == "record" && arguments[i].find('=') == std::string::npos) ++i;  // its value
    }
    return std::nullopt;
}

// The value of the last --record, in the bytes it was given in: a file name need not be text.
std::string recordValue(const std::vector<std::string>& arguments) {
    std::string value;
    for (std::size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (optionOf(arguments[i]) != "record") continue;
        const std::size_t eq = arguments[i].find('=');
        if (eq != std::string::npos) value = arguments[i].substr(eq + 1);
        else if (i + 1 < arguments.size()) value = arguments[++i];
    }
    return value;
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    const std::vector<std::string> raw(argv, argv + argc);
    QStringList arguments;
    for (const std::string& a : raw) arguments << QString::fromLocal8Bit(a.c_str());
    const QString program = QFileInfo(arguments.value(0, "velmora")).fileName();
    QCommandLineParser parser;
    // "-platform" is one option, as Qt's own programs take it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("VELMORA, a single-player arcade space shooter.");
    QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    QCommandLineOption record("record", "Also write the session to FILE as a scenario for velmora-scenario (for a bug report).",
                              "FILE");
    parser.addOptions({help, version, record});

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    QString error = parser.errorText();
    if (const auto unknown = unknownOption(raw); !parsed && unknown)
        error = QString("unknown option '%1'").arg(QString::fromLocal8Bit(unknown->c_str()));
    else if (parsed && !parser.positionalArguments().isEmpty())
        error = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    else if (parsed && parser.isSet(record) && recordValue(raw).empty())
        error = "--record needs the name of a file to record to";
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
        line.recordFile = recordValue(raw);
    }
    return line;
}

}  // namespace velmora
