#include "app/CommandLine.h"

#include "gamefolder/GameTitle.h"
#include "settings/Installation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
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

// Qt's own options, by name without their dash (the application object takes one dash or
// two): those followed by a value, those that stand alone, and those that carry their
// value after "=".
const QStringList kQtOptionsWithValue{QStringLiteral("platform"),
                                      QStringLiteral("platformpluginpath"),
                                      QStringLiteral("platformtheme"),
                                      QStringLiteral("plugin"),
                                      QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowicon"),
                                      QStringLiteral("qwindowtitle"),
                                      QStringLiteral("session"),
                                      QStringLiteral("display"),
                                      QStringLiteral("geometry"),
                                      QStringLiteral("title"),
                                      QStringLiteral("icon"),
                                      QStringLiteral("name"),
                                      QStringLiteral("visual"),
                                      QStringLiteral("ncols"),
                                      QStringLiteral("style"),
                                      QStringLiteral("stylesheet")};
const QStringList kQtOptionsAlone{QStringLiteral("reverse"),    QStringLiteral("widgetcount"),
                                  QStringLiteral("nograb"),     QStringLiteral("dograb"),
                                  QStringLiteral("sync"),       QStringLiteral("cmap"),
                                  QStringLiteral("testability")};
const QStringList kQtOptionsJoined{QStringLiteral("style="), QStringLiteral("stylesheet="),
                                   QStringLiteral("qmljsdebugger=")};

// Tells what is wrong with the command line and how it goes, and ends the process.
[[noreturn]] void refuse(const QString& program, const QString& problem)
{
    const QByteArray name = QFileInfo(program).fileName().toLocal8Bit();
    std::fprintf(stderr,
                 "%s: %s\n"
                 "Usage: %s [--game-folder <folder>]\n"
                 "       %s --help | --version\n",
                 name.constData(), problem.toLocal8Bit().constData(), name.constData(),
                 name.constData());
    std::fflush(stderr);
    std::exit(kUsageStatus);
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

QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (kQtOptionsAlone.contains(name))
            continue;
        if (kQtOptionsWithValue.contains(name)) {
            ++i; // its value
            continue;
        }
        if (std::any_of(kQtOptionsJoined.begin(), kQtOptionsJoined.end(),
                        [&name](const QString& joined) { return name.startsWith(joined); }))
            continue;
        kept << argument;
    }
    return kept;
}

CommandLine ReadCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = arguments.value(0);
    const QStringList ours = QStringList{program} + WithoutQtOptions(arguments.mid(1));

    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(ours))
        refuse(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse(program, QStringLiteral("Unexpected argument '%1'.")
                            .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        // An application object without a window system, for the program's name in the
        // usage; the parser prints and ends the process.
        QCoreApplication information(argc, argv);
        parser.process(ours);
    }
    return {parser.value(kGameFolder)};
}

} // namespace app
