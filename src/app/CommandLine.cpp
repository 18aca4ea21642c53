#include "app/CommandLine.h"

#include "gamefolder/GameTitle.h"
#include "settings/Installation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

const QString kGameFolder = QStringLiteral("game-folder");

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "The tablet of \"Kestra Vale and the Azure Crypt\".\n"
        "It works on the game folder, the one that holds AzureCrypt.exe: the folder given\n"
        "with --game-folder, else the folder it is started in when that holds the game,\n"
        "else the folder chosen at an earlier start. It asks for one when none of them\n"
        "holds the game, and remembers the answer."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kGameFolder,
        QStringLiteral("Start in <folder> as the game folder (this time only; the folder "
                       "remembered from earlier starts stays as it is)."),
        QStringLiteral("folder")));
}

} // namespace

void NameProgram()
{
    // The title names the taskbar entry and captions the error box. (A display name would
    // also be appended to every window's caption, so none is set.)
    QCoreApplication::setApplicationName(
        QString::fromUtf8(gamefolder::kGameTitle.data(), qsizetype(gamefolder::kGameTitle.size())));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(settings::installation::kVersion.data(), qsizetype(settings::installation::kVersion.size())));
    // The desktop finds the program's menu entry, and its icon, by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(
        settings::installation::kDesktopId.data(), qsizetype(settings::installation::kDesktopId.size())));
}

void AnswerInformationRequests(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return;
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all")) &&
        !parser.isSet(QStringLiteral("version")))
        return;
    // An application object without a window system, for the program's name in the
    // usage line; the parser prints and ends the process.
    QCoreApplication information(argc, argv);
    parser.process(information);
}

CommandLine ReadCommandLine(const QCoreApplication& application)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
    // As the parser reports an unknown option.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(EXIT_FAILURE);
    }
    return {parser.value(kGameFolder)};
}

} // namespace app
