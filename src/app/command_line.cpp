#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace app {
namespace {

// Why the toolkit was started without a screen, when it was.
enum class NoScreen { kNot, kForText, kNoDisplay };
NoScreen noScreen = NoScreen::kNot;

bool AsksForText(const char* argument) {
    for (const char* flag : {"-h", "--help", "--help-all", "-v", "--version"}) {
        if (std::strcmp(argument, flag) == 0) return true;
    }
    return false;
}

bool NamesPlatform(const char* argument) {
    return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0 ||
           std::strncmp(argument, "-platform=", 10) == 0 ||
           std::strncmp(argument, "--platform=", 11) == 0;
}

void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int Refuse(const QCommandLineParser& parser, const QString& reason) {
    Print(stderr, QStringLiteral("fivelet: %1\n\n%2").arg(reason, parser.helpText()));
    return 2;
}

}  // namespace

QString ProgramVersion() { return QStringLiteral(FIVELET_VERSION); }

void PrepareForCommandLine(int argc, char** argv) {
    if (argc < 2 || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    bool asksForText = false;
    for (int i = 1; i < argc; ++i) {
        if (NamesPlatform(argv[i])) return;
        asksForText = asksForText || AsksForText(argv[i]);
    }
    // Without a display an argument still gets its answer instead of the
    // toolkit's abort.
    const bool noDisplay =
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!asksForText && !noDisplay) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    noScreen = asksForText ? NoScreen::kForText : NoScreen::kNoDisplay;
}

std::optional<int> HandleCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Fivelet, a card game: deal five cards, draw to a better hand and fill "
        "the score sheet.\n\n"
        "The game speaks the desktop's language: the first of those named in "
        "LANGUAGE, LC_ALL, LC_MESSAGES or LANG that it knows, else English."));
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(arguments)) return Refuse(parser, parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(parser, QCoreApplication::translate("CommandLine", "Unknown argument '%1'.")
                                  .arg(parser.positionalArguments().constFirst()));
    }
    // The parser prints the version or the usage itself and ends the program.
    parser.process(arguments);
    // Only toolkit options were given, and the game would now start unseen.
    if (noScreen == NoScreen::kNoDisplay) {
        Print(stderr, QCoreApplication::translate("CommandLine",
                                                  "fivelet: No display to show the game on.\n"));
        return 1;
    }
    // The toolkit took "--help" or "--version" as the value of one of its options.
    if (noScreen == NoScreen::kForText)
        return Refuse(parser, QCoreApplication::translate("CommandLine", "Nothing to do."));
    return std::nullopt;
}

}  // namespace app
