// The desktop shell of a free desktop: real programs started from a temporary game
// folder, and addresses, documents and folders handed to a recording opener in place of
// the browser, mail program and file manager.
#include "GameFolder.h"
#include "Recorder.h"

#include "platform/posix/PosixShell.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <csignal>
#include <memory>

using platform::DesktopTool;
using platform::ShowCommand;
using platform::SpecialFolder;

namespace {

// The blanks matter: the mail link test checks that they survive as %20.
const QString kTitle = QStringLiteral("Kestra Vale and the Azure Crypt");

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The game folder's path put in for "{game}" in a table's text.
QString inGame(QString text, const GameFolder& game)
{
    return text.replace(QLatin1String("{game}"), canonical(game.path()));
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

    // Started programs keep their error output in logs under the state folder: one of the
    // test's own, never the user's.
    QTemporaryDir m_stateHome;
    // Needs the folder above to exist already, and so is declared after it. Members go in reverse
    // order: the variable gets its old value back before the folder is removed.
    EnvOverride m_stateHomeSet{"XDG_STATE_HOME", QFile::encodeName(m_stateHome.path())};

    // What the recording opener was given, in order. The callback of m_shell appends here and
    // answers at once, within the call, so a test can look at the list as soon as LaunchShell
    // returns for an address or a document.
    QList<QUrl> m_opened;
    bool m_desktopOpens = true; // whether the desktop has a program for what is opened
    QStringList m_reports;
    platform::PosixShell m_shell{
        [this](const QUrl& url, const platform::PosixShell::OpenerAnswer& answer) {
            // The answer is an exit status in the manner of xdg-open: 0 for opened, 3 for no
            // program to open it with, which the shell turns into a report that fits the target.
            m_opened << url;
            answer(m_desktopOpens ? 0 : 3);
        },
        [this](QWidget*, const QString& message) { m_reports << message; }};
    // With the desktop's own opener: whatever "xdg-open" the search path finds.
    platform::PosixShell m_desktopShell{
        {}, [this](QWidget*, const QString& message) { m_reports << message; }};

    // Gives a nothing-happens check the time a wrong start would need to show.
    void expectNothingStarted(const QString& record)
    {
        // The wait runs the event loop, so a start or a report that is put off also gets its
        // chance.
        QTest::qWait(300);
        // A failed check leaves this helper and not the test that called it, whose later lines
        // still run. Callers must have emptied m_opened themselves if they expected something in
        // it.
        QVERIFY2(!QFile::exists(record), "a program was started");
        QVERIFY(m_opened.isEmpty());
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the lists start empty and
    // a row that made the desktop refuse does not affect the next one.
    void init()
    {
        m_opened.clear();
        m_reports.clear();
        m_desktopOpens = true;
    }

    // installAt, workingDir and startedIn are relative to the game folder, and an empty workingDir
    // or startedIn means the game folder itself. file and directory are passed to the shell in
    // Windows spelling, with {game} filled in first.
    void startsProgram_data()
    {
        QTest::addColumn<QString>("installAt");
        QTest::addColumn<QString>("workingDir");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("startedIn");

        QTest::newRow("relative to the working directory") << "Flash/rickdangerous.exe"
                                                           << ""
                                                           << "Flash\\rickdangerous.exe"
                                                           << ""
                                                           << "" << QStringList() << "";
        // Both the folder and the file differ in letter case from what is on disk, so each part of
        // the path has to be matched without regard to case.
        QTest::newRow("letter case as Windows writes it") << "Flash/jewelquest.exe"
                                                          << ""
                                                          << "flash\\JewelQuest.EXE"
                                                          << ""
                                                          << "" << QStringList() << "";
        // The same relative name as in the first row, but the program lies under Saves. It is
        // found only if the name is resolved against the current directory at the time of the
        // launch.
        QTest::newRow("working directory of the moment") << "Saves/Flash/rickdangerous.exe"
                                                         << "Saves"
                                                         << "Flash\\rickdangerous.exe"
                                                         << ""
                                                         << "" << QStringList() << "Saves";
        // A POSIX shell would look for a bare name on the search path. Here it has to be found in
        // the current directory, as Windows does.
        QTest::newRow("bare name in a changed working directory")
            << "Flash/SDLPoP/prince.exe"
            << "Flash/SDLPoP"
            << "prince.exe"
            << ""
            << "" << QStringList() << "Flash/SDLPoP";
        QTest::newRow("game path with backslashes") << "Tool/2.3.0KeyTweak.exe"
                                                    << ""
                                                    << "{game}\\Tool\\2.3.0KeyTweak.exe"
                                                    << ""
                                                    << "" << QStringList() << "";
        // The current directory stays the game folder, so the working directory the program
        // reports can come only from the directory argument. Its trailing backslash and the
        // lower-case "flash" have to be resolved as well.
        QTest::newRow("explicit directory")
            << "Flash/SDLPoP/prince.exe"
            << ""
            << "{game}\\flash\\SDLPoP\\prince.exe"
            << ""
            << "{game}\\flash\\SDLPoP\\" << QStringList() << "Flash/SDLPoP";
        // Quotes group words and are dropped: "two words" arrives as one argument. The backslashes
        // inside the quoted Windows path are kept and do not escape what follows.
        QTest::newRow("quoted parameters")
            << "Flash/rickdangerous.exe"
            << ""
            << "Flash\\rickdangerous.exe"
            << "-level 3 \"two words\" \"C:\\Games\\Rick D\""
            << "" << QStringList{"-level", "3", "two words", "C:\\Games\\Rick D"} << "";
        // Splitting at blanks outside quotes gives nine arguments, from $(touch owned) to out,
        // with the marks still in them. Had a shell read the line, it would have created a file
        // named "owned", which the test looks for at the end.
        QTest::newRow("shell characters stay plain text")
            << "Flash/rickdangerous.exe"
            << ""
            << "Flash\\rickdangerous.exe"
            << "\"$(touch owned)\" ; echo * | cat `id` > out"
            << "" << QStringList{"$(touch owned)", ";", "echo", "*", "|", "cat", "`id`", ">", "out"}
            << "";
    }

    void startsProgram()
    {
        QFETCH(QString, installAt);
        QFETCH(QString, workingDir);
        QFETCH(QString, file);
        QFETCH(QString, parameters);
        QFETCH(QString, directory);
        QFETCH(QStringList, arguments);
        QFETCH(QString, startedIn);

        GameFolder game;
        InstallRecorder(game.file(installAt));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));
        // Comes after the installation, which creates the folder that is entered here.
        if (!workingDir.isEmpty())
            QVERIFY(QDir::setCurrent(game.file(workingDir)));

        // {game} is filled in for the file and the directory but not for the parameters, which
        // must reach the program as the row gives them.
        m_shell.LaunchShell("open", nullptr, inGame(file, game), parameters,
                            inGame(directory, game), ShowCommand::Normal);

        const Record started = WaitForRecord(record);
        QCOMPARE(started.arguments, arguments);
        QCOMPARE(started.workingDirectory,
                 canonical(startedIn.isEmpty() ? game.path() : game.file(startedIn)));
        QVERIFY(m_opened.isEmpty());
        QVERIFY(m_reports.isEmpty());
        QVERIFY2(!QFile::exists(game.file("owned")), "parameters went through a shell");
    }

    // The program's shell is made with the game folder as its start folder: relative names
    // are found there and programs start there, wherever the program itself works.
    void startFolderStandsForTheWorkingDirectory_data()
    {
        QTest::addColumn<QString>("installAt");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("startedIn");

        QTest::newRow("relative mini-game") << "Flash/rickdangerous.exe"
                                            << "Flash\\rickdangerous.exe"
                                            << ""
                                            << "";
        QTest::newRow("relative, letter case as Windows writes it")
            << "Flash/jewelquest.exe"
            << "flash\\JewelQuest.EXE"
            << ""
            << "";
        // The program's path and directory are both complete, so the start folder must not
        // override a directory that was asked for.
        QTest::newRow("in a folder of its own") << "Flash/SDLPoP/prince.exe"
                                                << "{game}\\flash\\SDLPoP\\prince.exe"
                                                << "{game}\\flash\\SDLPoP\\"
                                                << "Flash/SDLPoP";
        // The directory is relative here too, and has to be resolved against the start folder in
        // the same way as the file.
        QTest::newRow("relative folder") << "Flash/SDLPoP/prince.exe"
                                         << "flash\\SDLPoP\\prince.exe"
                                         << "flash\\SDLPoP\\"
                                         << "Flash/SDLPoP";
    }

    // The test works in "elsewhere" while the shell is given the game folder, so a name resolved
    // against the current directory would miss the program. The record shows both which file ran
    // and where.
    void startFolderStandsForTheWorkingDirectory()
    {
        QFETCH(QString, installAt);
        QFETCH(QString, file);
        QFETCH(QString, directory);
        QFETCH(QString, startedIn);

        GameFolder game;
        InstallRecorder(game.file(installAt));
        game.mkdir("elsewhere");
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));
        QVERIFY(QDir::setCurrent(game.file("elsewhere")));
        // A shell of its own, because the start folder is given when a shell is made and m_shell
        // was made without one. It still writes into the shared lists.
        platform::PosixShell shell(
            [this](const QUrl& url, const platform::PosixShell::OpenerAnswer& answer) {
                m_opened << url;
                answer(0);
            },
            [this](QWidget*, const QString& message) { m_reports << message; }, game.path());

        shell.LaunchShell("open", nullptr, inGame(file, game), "", inGame(directory, game),
                          ShowCommand::Normal);

        const Record started = WaitForRecord(record);
        QCOMPARE(started.program, canonical(game.file(installAt)));
        QCOMPARE(started.workingDirectory,
                 canonical(startedIn.isEmpty() ? game.path() : game.file(startedIn)));
        QVERIFY(m_reports.isEmpty());

        // What is not there is reported where it was looked for.
        shell.LaunchShell("open", nullptr, "Flash\\nothing.exe", "", "", ShowCommand::Normal);
        // The name was given with a backslash and is reported with a slash, as a full path below
        // the start folder and not below "elsewhere".
        QCOMPARE(m_reports, QStringList{"Cannot find \"" + game.file("Flash/nothing.exe") +
                                        "\". Check that the name is right and that the file "
                                        "is there."});
    }

    void missingTargetStartsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("missing"); // what the report names, as this system spells it

        QTest::newRow("missing mini-game") << "Flash\\rickdangerous.exe"
                                           << ""
                                           << "{game}/Flash/rickdangerous.exe";
        QTest::newRow("missing tool") << "{game}\\Tool\\2.3.0KeyTweak.exe"
                                      << ""
                                      << "{game}/Tool/2.3.0KeyTweak.exe";
        QTest::newRow("missing program in a changed folder") << "prince.exe"
                                                             << ""
                                                             << "{game}/prince.exe";
        // An empty name is reported as a missing file with nothing between the quotes. It must not
        // fall back to opening the current folder.
        QTest::newRow("empty name") << ""
                                    << ""
                                    << "";
        // The program of this row is really installed, and what is missing is the folder it should
        // start in. The report names that folder, and the program does not start somewhere else
        // instead.
        QTest::newRow("missing directory") << "Flash\\jewelquest.exe"
                                           << "{game}\\Nowhere"
                                           << "{game}/Nowhere";
    }

    // Sets up the folders the rows name and one installed program, launches, and expects a single
    // report. The waiting check comes first, so a start that happens in spite of the report would
    // be noticed too.
    void missingTargetStartsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, directory);
        QFETCH(QString, missing);

        GameFolder game;
        game.mkdir("Flash");
        game.mkdir("Tool");
        InstallRecorder(game.file("Flash/jewelquest.exe"));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.LaunchShell("open", nullptr, inGame(file, game), "", inGame(directory, game),
                            ShowCommand::Normal);
        expectNothingStarted(record);
        // The shell says what it could not find, as the Windows shell does.
        QCOMPARE(m_reports, QStringList{"Cannot find \"" + inGame(missing, game) +
                                        "\". Check that the name is right and that the file "
                                        "is there."});
    }

    // With the opener answering 3, the same refusal must give two different messages: a file is
    // named by its resolved path, a mail link by the address as it was passed, with its blank not
    // turned into %20.
    void nothingToOpenItWith()
    {
        GameFolder game;
        game.write("Readme/Notes.txt", "text");
        // Has to be set before the launches, because the callback reads it at the moment it is
        // called.
        m_desktopOpens = false;
        m_shell.LaunchShell("open", nullptr, "Readme\\Notes.txt", "", "", ShowCommand::Normal);
        m_shell.LaunchShell("open", nullptr, "mailto:a@example.org?subject=Hi there&body=", "", "",
                            ShowCommand::Normal);
        QCOMPARE(m_reports,
                 (QStringList{"No program on this desktop is set up to open \"" +
                                  canonical(game.file("Readme/Notes.txt")) +
                                  "\". Install one for this kind of file, or choose one in the "
                                  "desktop's settings.",
                              "No mail program is set up on this desktop to write to "
                              "\"mailto:a@example.org?subject=Hi there&body=\". Install one (the "
                              "\"thunderbird\" or \"evolution\" package, for example), or choose "
                              "one in the desktop's settings."}));
    }

    // The create column says what to put into the game folder first: a trailing slash makes a
    // folder, other text a file, and nothing is made for the web addresses.
    void opensAddressesAndDocuments_data()
    {
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");

        QTest::newRow("web page") << ""
                                  << "https://example.org/orblendarium/tartalomjegyzek.html"
                                  << "https://example.org/orblendarium/tartalomjegyzek.html";
        QTest::newRow("plain http") << ""
                                    << "http://127.0.0.1:8080/kestravale/adventurers.html"
                                    << "http://127.0.0.1:8080/kestravale/adventurers.html";
        // The URL must carry the spelling found on disk, Readme/Notes.txt, because the program
        // that opens it may not ignore letter case.
        QTest::newRow("document, letter case as Windows writes it")
            << "Readme/Notes.txt"
            << "readme\\NOTES.txt"
            << "file://{game}/Readme/Notes.txt";
        // The trailing backslash is dropped and the letter case corrected, so the folder's URL
        // ends in SDLPoP without a slash.
        QTest::newRow("folder") << "Flash/SDLPoP/"
                                << "{game}\\flash\\sdlpop\\"
                                << "file://{game}/Flash/SDLPoP";
        // The content begins like a shell script, but that does not make it a program to start:
        // without execute permission it goes to the opener as a document does.
        QTest::newRow("program file without execute permission") << "Tool/notes.sh"
                                                                 << "Tool\\notes.sh"
                                                                 << "file://{game}/Tool/notes.sh";
    }

    void opensAddressesAndDocuments()
    {
        QFETCH(QString, create);
        QFETCH(QString, file);
        QFETCH(QString, url);

        GameFolder game;
        if (create.endsWith('/'))
            game.mkdir(create);
        else if (!create.isEmpty())
            game.write(create, "#!/bin/sh\necho text\n");

        m_shell.LaunchShell("open", nullptr, inGame(file, game), "", "", ShowCommand::Maximized);

        // Checked without a wait, because the recording opener is called before LaunchShell
        // returns. One entry also shows that the target was not handed over twice.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first(), QUrl(inGame(url, game)));
        QVERIFY(m_reports.isEmpty());
    }

    // A broken address is still an address: the desktop gets it, and a program that
    // happens to lie at the path its text spells is never started.
    void brokenAddressStartsNoProgram_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("programAt");

        QTest::newRow("unclosed bracket") << "https://["
                                          << "https:/[";
        // The highest port is 65535, so QUrl takes the address as invalid although it looks like
        // an ordinary one.
        QTest::newRow("port out of range") << "http://game.example:99999"
                                           << "http:/game.example:99999";
        QTest::newRow("scheme in capitals") << "HTTPS://[x"
                                            << "HTTPS:/[x";
    }

    void brokenAddressStartsNoProgram()
    {
        QFETCH(QString, address);
        QFETCH(QString, programAt);

        GameFolder game;
        InstallRecorder(game.file(programAt));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.LaunchShell("open", nullptr, address, "", "", ShowCommand::Maximized);

        QCOMPARE(m_opened.size(), 1);
        // The URL is expected to be invalid and handed over all the same: the desktop decides what
        // to do with it, not a search for a file of that name.
        QVERIFY(!m_opened.first().isValid());
        // The one expected entry has been checked. The helper below requires an empty list.
        m_opened.clear();
        expectNothingStarted(record);
    }

    // Follows a mail link through the shell and takes the URL apart again. The subject must decode
    // to the title as it was, while the encoded form must hold no blank, since that is the form
    // passed on to other programs.
    void mailLinkKeepsRecipientAndSubject()
    {
        // Built as the desktop's Post icon builds it: blanks as they are.
        const QString address = QStringLiteral("kestra.vale+post@example.org");
        const QString link = QStringLiteral("mailto:") + address + "?subject=" + kTitle + "&body=";

        m_shell.LaunchShell("open", nullptr, link, "", "", ShowCommand::Normal);

        QCOMPARE(m_opened.size(), 1);
        const QUrl url = m_opened.first();
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // The plus sign in the address must stay a plus sign and not become a blank.
        QCOMPARE(url.path(), address);
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), kTitle);
        // The value of a missing item and of an empty one both read as an empty string, so the
        // presence of "body" is checked by itself.
        QVERIFY(query.hasQueryItem("body"));
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QString());
        const QByteArray sent = url.toEncoded();
        QVERIFY2(!sent.contains(' '), sent.constData());
        // Blanks must become %20. A plus sign in their place would leave it to the mail program
        // whether the title is shown with blanks or with plus signs.
        QVERIFY2(sent.contains("subject=Kestra%20Vale%20and%20the%20Azure%20Crypt"),
                 sent.constData());
    }

    void windowsProgramGoesThroughWine_data()
    {
        QTest::addColumn<bool>("wineInstalled");
        QTest::newRow("Wine installed") << true;
        QTest::newRow("no Wine") << false;
    }

    void windowsProgramGoesThroughWine()
    {
        QFETCH(bool, wineInstalled);

        GameFolder game;
        // A Windows program, marked executable as a copy from a Windows drive often is.
        game.write("Flash/RickDangerous.exe", QByteArray("MZ\x90\0\3\0\0\0", 8));
        QFile::setPermissions(game.file("Flash/RickDangerous.exe"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (wineInstalled)
            InstallRecorder(game.file("bin/wine"));
        game.mkdir("bin");
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.LaunchShell("open", nullptr, "Flash\\rickdangerous.exe", "-fullscreen", "",
                            ShowCommand::Normal);

        if (!wineInstalled) {
            // The execute permission must not lead to a direct start, and the file must not go to
            // the opener as a document either.
            expectNothingStarted(record);
            QCOMPARE(m_reports, QStringList{"\"" + canonical(game.file("Flash/RickDangerous.exe")) +
                                            "\" is a Windows program. Wine is needed to run it "
                                            "here, and Wine is not installed: install the "
                                            "\"wine\" package of this system."});
            return;
        }
        const Record started = WaitForRecord(record);
        // The path is resolved to the spelling on disk before Wine gets it, and the parameter
        // comes after it.
        QCOMPARE(started.arguments,
                 QStringList({canonical(game.file("Flash/RickDangerous.exe")), "-fullscreen"}));
        QCOMPARE(started.workingDirectory, canonical(game.path()));
        QVERIFY(m_opened.isEmpty());
    }

    void documentsFolder_data()
    {
        QTest::addColumn<QString>("userDirs"); // the desktop's user-dirs file; empty: none
        QTest::addColumn<QString>("folder");   // the Documents folder, under the home folder
        QTest::newRow("the standard one") << ""
                                          << "Documents";
        // The file uses the desktop's own notation, where $HOME stands for the home folder. Two
        // levels are missing here, so the folder above the last one has to be made too.
        QTest::newRow("named by the desktop, deep down")
            << "XDG_DOCUMENTS_DIR=\"$HOME/Papers/Mine\"\n"
            << "Papers/Mine";
    }

    // Opens the Documents folder twice: first while it does not exist, when it has to be created,
    // then when it is there. Both times the same folder goes to the opener and nothing is
    // reported.
    void documentsFolder()
    {
        QFETCH(QString, userDirs);
        QFETCH(QString, folder);
        QTemporaryDir home;
        // The home and configuration folders are both moved into the temporary folder, so neither
        // the lookup nor the creation touches the files of whoever runs the test.
        EnvOverride homeDir("HOME", QFile::encodeName(home.path()));
        EnvOverride config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        if (!userDirs.isEmpty()) {
            QDir().mkpath(home.filePath("config"));
            // The file object ends with this block, which writes out and closes the file before
            // the shell reads it.
            QFile dirs(home.filePath("config/user-dirs.dirs"));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write(userDirs.toUtf8());
        }

        // Not there: made, as a desktop makes it, then opened.
        m_shell.OpenSpecialFolder(SpecialFolder::Documents, nullptr);
        QVERIFY(QFileInfo(home.filePath(folder)).isDir());
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(home.filePath(folder))});
        QVERIFY(m_reports.isEmpty());

        // There: opened as it is.
        m_opened.clear();
        m_shell.OpenSpecialFolder(SpecialFolder::Documents, nullptr);
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(home.filePath(folder))});
        QVERIFY(m_reports.isEmpty());
    }

    // An empty file named Documents blocks the path, so creating the folder fails whatever rights
    // the user has. The report must name the folder and end with the system's own reason.
    void documentsFolderThatCannotBeMade()
    {
        QTemporaryDir home;
        EnvOverride homeDir("HOME", QFile::encodeName(home.path()));
        EnvOverride config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        // A file where the folder would go: no one may make it, the administrator neither.
        QFile inTheWay(home.filePath("Documents"));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();

        m_shell.OpenSpecialFolder(SpecialFolder::Documents, nullptr);
        // One report, with the system's reason; nothing opened instead.
        QCOMPARE(m_reports, QStringList{"The Documents folder \"" + home.filePath("Documents") +
                                        "\" does not exist and cannot be created: Not a "
                                        "directory"});
        QVERIFY(m_opened.isEmpty());
    }

    // The rows combine the state of the "gio" program with the presence of a trash folder. GIO is
    // tried first, the folder is the way out when GIO is absent or fails, and a report comes when
    // neither works.
    void recycleBin_data()
    {
        QTest::addColumn<QString>("gio"); // "": not installed; "works"; "fails"
        QTest::addColumn<bool>("trashFolder");
        QTest::addColumn<QString>("opened"); // "folder" or ""
        QTest::addColumn<QString>("report"); // "{trash}": the trash folder

        QTest::newRow("GIO opens the trash") << "works" << true << ""
                                             << "";
        QTest::newRow("the trash folder") << "" << true << "folder"
                                          << "";
        // Nothing was tried here, so the report says that both ways are missing and names the
        // folder that was looked for.
        QTest::newRow("no trash at all")
            << "" << false << ""
            << "This desktop has no recycle bin: neither the \"gio\" program nor the folder "
               "\"{trash}\" is there.";
        QTest::newRow("GIO cannot, the trash folder") << "fails" << true << "folder"
                                                      << "";
        // GIO was there and failed with nothing to fall back on, so the report repeats what it
        // wrote on its error output.
        QTest::newRow("GIO cannot, no trash folder")
            << "fails" << false << ""
            << "This desktop cannot show its recycle bin. \"gio open trash:///\" said: gio: "
               "trash:///: Operation not supported";
    }

    // Builds a search path and a data folder of its own, so the real trash is left out of it. How
    // it waits depends on the row, because a started "gio" answers later, while opening the folder
    // without it happens within the call.
    void recycleBin()
    {
        QFETCH(QString, gio);
        QFETCH(bool, trashFolder);
        QFETCH(QString, opened);
        QFETCH(QString, report);

        QTemporaryDir root;
        const QString bin = root.filePath("bin");
        QDir().mkpath(bin);
        const QString record = root.filePath("record.txt");
        if (gio == "works") {
            InstallRecorder(bin + "/gio");
        } else if (gio == "fails") { // as GIO answers where no desktop part serves the trash
            QFile script(bin + "/gio");
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Writes its arguments to the record, its complaint to the error output, and ends with
            // status 2. It gets by with what is built into the shell, as the search path holds
            // nothing else.
            script.write("#!/bin/sh\necho \"$@\" > \"" + QFile::encodeName(record) +
                         "\"\necho 'gio: trash:///: Operation not supported' >&2\nexit 2\n");
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        }
        EnvOverride path("PATH", QFile::encodeName(bin));
        EnvOverride data("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
        const QString trash = root.filePath("data/Trash/files");
        if (trashFolder)
            QVERIFY(QDir().mkpath(trash));
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.OpenSpecialFolder(SpecialFolder::RecycleBin, nullptr);

        if (gio == "works") {
            QCOMPARE(WaitForRecord(record).arguments, QStringList({"open", "trash:///"}));
            QTest::qWait(300); // its end is looked at
        } else if (gio == "fails") {
            // The failure is known only after the script has ended. Either a report or an opened
            // folder settles the wait, and the comparisons below then decide which of the two was
            // right.
            QTRY_VERIFY(!m_reports.isEmpty() || !m_opened.isEmpty());
        } else if (report.isEmpty()) {
            // Without "gio" there is no process to wait for, and the folder is opened before the
            // call returns.
            QCOMPARE(m_opened.size(), 1);
        } else {
            expectNothingStarted(record);
        }
        QCOMPARE(m_opened,
                 opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(trash)});
        // An empty report column stands for no report at all, not for one with an empty text.
        QCOMPARE(m_reports, report.isEmpty()
                                ? QStringList()
                                : QStringList{QString(report).replace("{trash}", trash)});
    }

    // The desktop's own opener, here a stand-in "xdg-open" that answers with the statuses
    // the real one ends with: one report says what is missing and what to install.
    void desktopOpenerAnswers_data()
    {
        QTest::addColumn<int>("status"); // the stand-in's exit status; -1: no xdg-open at all
        QTest::addColumn<QString>("target"); // "{game}": the game folder
        QTest::addColumn<QString>("report");

        const QString page = "https://example.org/orblendarium/tartalomjegyzek.html";
        const QString mail = "mailto:a@example.org?subject=Kestra Vale&body=";
        QTest::newRow("opened") << 0 << page << "";
        // The same status 3 appears in four rows. What changes the message is the kind of target:
        // a web page, a mail link, a folder or a document, each with its own advice on what to
        // install.
        QTest::newRow("no web browser")
            << 3 << page
            << "No web browser is set up on this desktop to open \"" + page +
                   "\". Install one (the \"firefox-esr\" or \"chromium\" package, for example), "
                   "or choose one in the desktop's settings.";
        QTest::newRow("no mail program")
            << 3 << mail
            << "No mail program is set up on this desktop to write to \"" + mail +
                   "\". Install one (the \"thunderbird\" or \"evolution\" package, for "
                   "example), or choose one in the desktop's settings.";
        QTest::newRow("no file manager")
            << 3 << "{game}\\Flash"
            << "No file manager is set up on this desktop to show the folder \"{game}/Flash\". "
               "Install one (the \"nautilus\", \"dolphin\" or \"thunar\" package, for "
               "example).";
        QTest::newRow("no program for a document")
            << 3 << "{game}\\Readme\\Notes.txt"
            << "No program on this desktop is set up to open \"{game}/Readme/Notes.txt\". "
               "Install one for this kind of file, or choose one in the desktop's settings.";
        QTest::newRow("the program failed")
            << 4 << "{game}\\Readme\\Notes.txt"
            << "The program this desktop opens \"{game}/Readme/Notes.txt\" with did not start "
               "or failed (xdg-open ended with exit status 4).";
        // The file exists when it is launched, and it is the opener that says it is missing. The
        // player gets the same message as when the shell itself finds nothing.
        QTest::newRow("gone meanwhile")
            << 2 << "{game}\\Readme\\Notes.txt"
            << "Cannot find \"{game}/Readme/Notes.txt\". Check that the name is right and that "
               "the file is there.";
        QTest::newRow("bad command line")
            << 1 << page
            << "This desktop could not open \"" + page + "\" (xdg-open ended with exit status 1).";
        QTest::newRow("no opener")
            << -1 << page
            << "This desktop has no program that opens web pages, mail links, files and folders: "
               "\"xdg-open\" is missing. Install the \"xdg-utils\" package of this system.";
    }

    // Writes an opener that notes its arguments and ends with the row's status, then checks both
    // directions: what the opener was given and what the player is told about its answer.
    void desktopOpenerAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, target);
        QFETCH(QString, report);

        GameFolder game;
        game.write("Readme/Notes.txt", "text");
        game.mkdir("Flash");
        game.mkdir("bin");
        const QString record = game.file("record.txt");
        // A negative status writes no script, so the search path leads to an empty folder and the
        // shell finds no opener.
        if (status >= 0) {
            QFile opener(game.file("bin/xdg-open"));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            // The search path holds only the stand-in: "mv" is named by its full path.
            const QByteArray mv = QFile::encodeName(QStandardPaths::findExecutable("mv"));
            // The arguments go into a ".part" file that is renamed when complete. The test reads
            // the record as soon as it exists, and without the rename it could find it half
            // written.
            opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(record) +
                         ".part\"\n" + mv + " \"" + QFile::encodeName(record) + ".part\" \"" +
                         QFile::encodeName(record) + "\"\nexit " + QByteArray::number(status) +
                         "\n");
            opener.close();
            QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
        }
        // Set after the full path of "mv" has been looked up, since it would not be found on this
        // search path.
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));

        m_desktopShell.LaunchShell("open", nullptr, inGame(target, game), "", "",
                                   ShowCommand::Normal);

        if (status >= 0) {
            // What the opener got: the address, or the file or folder by its path.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
            QFile got(record);
            QVERIFY(got.open(QIODevice::ReadOnly));
            // A target in the game folder is expected as a plain path with slashes: {game}\Flash
            // becomes the resolved folder followed by /Flash. An address is expected in encoded
            // form, so "Kestra Vale" in the mail subject arrives as Kestra%20Vale.
            const QString expected = target.startsWith("{game}")
                                         ? canonical(game.path()) +
                                               QString(target).remove("{game}").replace('\\', '/')
                                         : QString::fromUtf8(QUrl(target, QUrl::TolerantMode)
                                                                 .toEncoded());
            QCOMPARE(QString::fromUtf8(got.readAll()).trimmed(), expected);
        }
        if (report.isEmpty()) {
            QTest::qWait(300); // its end is looked at
            QVERIFY(m_reports.isEmpty());
        } else {
            // The answer comes when the script has ended, so the report is waited for.
            QTRY_VERIFY_WITH_TIMEOUT(!m_reports.isEmpty(), 10000);
            QTest::qWait(100); // and only one comes
            QCOMPARE(m_reports, QStringList{QString(report).replace("{game}",
                                                                    canonical(game.path()))});
        }
    }

    // Where the desktop is not known to it, the opener runs the program it chose and ends
    // with it: a failing end long after the start is that program's, not the opening's.
    void desktopOpenerThatEndsLateIsNoAnswer()
    {
        GameFolder game;
        game.mkdir("bin");
        // A sleep stands for the player's use of the browser the opener ran.
        QFile opener(game.file("bin/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // Ends with status 4, which gives a report when it comes at once, as in the row "the
        // program failed". The full path of "sleep" is needed because the search path is about to
        // hold only this script.
        opener.write("#!/bin/sh\n" + QFile::encodeName(QStandardPaths::findExecutable("sleep")) +
                     " 11\nexit 4\n");
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));

        m_desktopShell.LaunchShell("open", nullptr, "https://example.org/", "", "",
                                   ShowCommand::Normal);
        // The script sleeps for 11 s, so 13 s leave two more for its end to be seen and wrongly
        // reported.
        QTest::qWait(13000); // past its end
        QVERIFY(m_reports.isEmpty());
    }

    // Two steps could speak up here: making the Documents folder and showing it. The folder can be
    // made, so the opener's status 3 must be the one thing that is reported.
    void documentsWithoutFileManagerIsOneReport()
    {
        QTemporaryDir home;
        EnvOverride homeDir("HOME", QFile::encodeName(home.path()));
        EnvOverride config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        QDir().mkpath(home.filePath("bin"));
        QFile opener(home.filePath("bin/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 3\n");
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
        EnvOverride path("PATH", QFile::encodeName(home.filePath("bin")));

        m_desktopShell.OpenSpecialFolder(SpecialFolder::Documents, nullptr);

        QTRY_VERIFY_WITH_TIMEOUT(!m_reports.isEmpty(), 10000);
        // Leaves time for a second report before the list is compared with a single one.
        QTest::qWait(300);
        QCOMPARE(m_reports, QStringList{"No file manager is set up on this desktop to show the "
                                        "folder \"" +
                                        home.filePath("Documents") +
                                        "\". Install one (the \"nautilus\", \"dolphin\" or "
                                        "\"thunar\" package, for example)."});
    }

    // A program of the game folder that fails right after its start: the player is told
    // what ran, how it ended and what it said; one that runs, or ends well, is not.
    void programThatEndsAtOnce_data()
    {
        QTest::addColumn<bool>("windows"); // a Windows program, run by a stand-in Wine
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("ending"); // "" for no report

        // Two lines go to the error output, and the test looks for the later one at the end of the
        // quoted output.
        QTest::newRow("fails, saying why")
            << false << "--say=first --say=\"err:module:import_dll Library d3dx9_43.dll not found\" --exit=1"
            << "exit status 1";
        QTest::newRow("Windows program fails under Wine")
            << true << "--say=\"wine: could not load kernel32.dll, status c0000135\" --exit=1"
            << "exit status 1";
        // No output is asked for here, so this row also covers the sentence that the program wrote
        // nothing.
        QTest::newRow("ended by a signal") << false << "--signal=15"
                                           << "signal 15 (Terminated)";
        // Output alone is no reason for a report: the program ended with status 0.
        QTest::newRow("ends well at once") << false << "--say=bye --exit=0"
                                           << "";
        QTest::newRow("runs on") << false << "--sleep=20000 --exit=1"
                                 << "";
    }

    // Launches a program that ends as the row says and takes the report apart line by line: how it
    // ended, the command that was run, the last error output if there was any, and where the log
    // is kept.
    void programThatEndsAtOnce()
    {
        QFETCH(bool, windows);
        QFETCH(QString, parameters);
        QFETCH(QString, ending);

        GameFolder game;
        QTemporaryDir state;
        // Takes the place of the class's own state folder for this row, so the log checked below
        // belongs to this start and not to an earlier one.
        EnvOverride stateHome("XDG_STATE_HOME", QFile::encodeName(state.path()));
        const QString program = game.file("AzureCrypt.exe");
        if (windows) {
            game.write("AzureCrypt.exe", QByteArray("MZ\x90\0\3\0\0\0", 8));
            InstallRecorder(game.file("bin/wine"));
        } else {
            InstallRecorder(program);
        }
        game.mkdir("bin");
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        // Reports of its own: a program of one case must not report into another.
        const auto reports = std::make_shared<QStringList>();
        // The callback holds its own share of the list, so a report that comes after the row is
        // over still finds a list to write to.
        platform::PosixShell shell(
            [](const QUrl&, const platform::PosixShell::OpenerAnswer& answer) { answer(0); },
            [reports](QWidget*, const QString& message) { *reports << message; });

        QElapsedTimer took;
        took.start();
        shell.LaunchShell("open", nullptr, game.path() + "\\AzureCrypt.exe", parameters, "",
                            ShowCommand::Normal);
        // The report about an early end must come later through the event loop. A launch that
        // blocked until the program had ended would freeze the caller.
        QVERIFY2(took.elapsed() < 1000, "the start waited for the program");
        const Record started = WaitForRecord(record);

        if (ending.isEmpty()) {
            QTest::qWait(1000);
            QVERIFY(reports->isEmpty());
            if (parameters.contains("--sleep"))
                ::kill(pid_t(started.pid), SIGKILL); // the case is over
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!(*reports).isEmpty(), 10000);
        QCOMPARE((*reports).size(), 1);
        const QStringList lines = (*reports).first().split('\n');
        const QString exe = canonical(program);
        QCOMPARE(lines.value(0), "\"" + exe + "\" ended less than a second after it started, with " +
                                     ending + ".");
        // Under Wine the command line begins with Wine's path and the program comes second, while
        // the first line of the report still names the game's program.
        const QString ran = windows ? canonical(game.file("bin/wine")) + " " + exe : exe;
        QVERIFY2(lines.value(1).startsWith("It was started as: " + ran + " "),
                 qPrintable(lines.value(1)));
        // The log is named after the game's program in both cases, not after Wine.
        const QString log = state.filePath("azurecrypt-tablet/AzureCrypt.exe.log");
        if (parameters.contains("--say")) {
            QCOMPARE(lines.value(2), QString("The last lines of its error output:"));
            const QString said = windows ? "wine: could not load kernel32.dll, status c0000135"
                                         : "err:module:import_dll Library d3dx9_43.dll not found";
            // Leaves out the three lines before the output and the one after it. With two lines of
            // output there are six in all, so mid(3, 2) gives the output and its last line is
            // compared.
            QCOMPARE(lines.mid(3, lines.size() - 4).constLast(), said);
        } else {
            QCOMPARE(lines.value(2), QString("It wrote nothing on its error output."));
        }
        QCOMPARE(lines.constLast(), "All of it is kept in \"" + log + "\".");
        QVERIFY(QFile::exists(log));
    }

    void desktopTools_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<DesktopTool>("tool");
        QTest::addColumn<QString>("found");

        QTest::newRow("calculator")
            << QStringList{"galculator"} << DesktopTool::Calculator << "galculator";
        QTest::newRow("the better known calculator first")
            << QStringList{"xcalc", "kcalc"} << DesktopTool::Calculator << "kcalc";
        QTest::newRow("text editor")
            << QStringList{"mousepad", "galculator"} << DesktopTool::TextEditor << "mousepad";
        QTest::newRow("paint") << QStringList{"gimp", "pinta"} << DesktopTool::Paint << "pinta";
    }

    // Installs the row's programs under their real names into a folder that makes up the whole
    // search path, so tools on the machine do not change the outcome. The record then tells which
    // one ran.
    void desktopTools()
    {
        QFETCH(QStringList, installed);
        QFETCH(DesktopTool, tool);
        QFETCH(QString, found);

        GameFolder game;
        for (const QString& name : installed)
            InstallRecorder(game.file("bin/" + name));
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));
        const QString record = game.file("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.LaunchDesktopTool(tool, nullptr);

        // The very program that was found runs, from the working directory.
        const Record started = WaitForRecord(record);
        QCOMPARE(started.program, canonical(game.file("bin/" + found)));
        QCOMPARE(started.workingDirectory, canonical(game.path()));
        QVERIFY(m_reports.isEmpty());
    }

    // A tool that is installed but fails at once (here: no display it can open) is not a
    // click that does nothing: the player reads what it said.
    void desktopToolThatFailsAtOnceIsReported()
    {
        GameFolder game;
        // Stands for a calculator that is found and started, then writes a complaint to its error
        // output and fails.
        game.write("bin/galculator",
                   "#!/bin/sh\necho 'galculator: cannot open display: :0' >&2\nexit 1\n");
        QVERIFY(QFile::setPermissions(game.file("bin/galculator"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EnvOverride path("PATH", QFile::encodeName(game.file("bin")));

        m_shell.LaunchDesktopTool(DesktopTool::Calculator, nullptr);

        QTRY_VERIFY_WITH_TIMEOUT(!m_reports.isEmpty(), 10000);
        QCOMPARE(m_reports.size(), 1);
        const QStringList lines = m_reports.first().split('\n');
        const QString tool = canonical(game.file("bin/galculator"));
        // The start and the end of the line are checked apart, because the words between them tell
        // how long the tool ran, which may vary.
        QVERIFY2(lines.value(0).startsWith("\"" + tool + "\" ended "), qPrintable(lines.value(0)));
        QVERIFY2(lines.value(0).endsWith(", with exit status 1."), qPrintable(lines.value(0)));
        QVERIFY(lines.contains("galculator: cannot open display: :0"));
    }

    // The reports list the programs in the order they are looked for, so a change to that list in
    // the shell has to be made here too.
    void missingDesktopToolIsReported_data()
    {
        QTest::addColumn<DesktopTool>("tool");
        QTest::addColumn<QString>("report");
        QTest::newRow("calculator")
            << DesktopTool::Calculator
            << "This desktop has no calculator. None of these programs is installed: "
               "gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk, xcalc.";
        QTest::newRow("text editor")
            << DesktopTool::TextEditor
            << "This desktop has no text editor. None of these programs is installed: "
               "gnome-text-editor, gedit, kate, kwrite, mousepad, pluma, xed, leafpad, "
               "featherpad.";
        QTest::newRow("paint") << DesktopTool::Paint
                               << "This desktop has no paint program. None of these programs is "
                                  "installed: kolourpaint, pinta, mtpaint, drawing, gimp.";
    }

    // Offers a tool of the wrong kind: gedit when a calculator is wanted, kcalc for a text editor
    // or a paint program. Nothing may start, and the report must name what was looked for.
    void missingDesktopToolIsReported()
    {
        QFETCH(DesktopTool, tool);
        QFETCH(QString, report);
        QTemporaryDir bin;
        // A program of another kind is there, and is not started in its place.
        InstallRecorder(bin.filePath(tool == DesktopTool::Calculator ? "gedit" : "kcalc"));
        // The folder with the one wrong tool is the whole search path, so a suitable program
        // installed on the machine is not found.
        EnvOverride path("PATH", QFile::encodeName(bin.path()));
        const QString record = bin.filePath("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.LaunchDesktopTool(tool, nullptr);

        expectNothingStarted(record);
        QCOMPARE(m_reports, QStringList{report});
    }
};

// No display is needed, as nothing here creates a widget. The QCoreApplication still supplies the
// event loop through which late answers and ends of programs arrive.
QTEST_GUILESS_MAIN(ShellTest)
#include "ShellTest.moc"
