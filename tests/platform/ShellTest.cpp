// The desktop shell of a free desktop: real programs started from a temporary game
// folder, and addresses, documents and folders handed to a recording opener in place of
// the browser, mail program and file manager.
#include "GameFolder.h"
#include "Recorder.h"

#include "platform/posix/PosixShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using platform::DesktopTool;
using platform::ShowCommand;
using platform::SpecialFolder;

namespace {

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

    QList<QUrl> m_opened;
    bool m_desktopOpens = true; // whether the desktop has a program for what is opened
    QStringList m_reports;
    platform::PosixShell m_shell{
        [this](const QUrl& url) {
            m_opened << url;
            return m_desktopOpens;
        },
        [this](QWidget*, const QString& message) { m_reports << message; }};

    // Gives a nothing-happens check the time a wrong start would need to show.
    void expectNothingStarted(const QString& record)
    {
        QTest::qWait(300);
        QVERIFY2(!QFile::exists(record), "a program was started");
        QVERIFY(m_opened.isEmpty());
    }

private Q_SLOTS:
    void init()
    {
        m_opened.clear();
        m_reports.clear();
        m_desktopOpens = true;
    }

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
        QTest::newRow("letter case as Windows writes it") << "Flash/jewelquest.exe"
                                                          << ""
                                                          << "flash\\JewelQuest.EXE"
                                                          << ""
                                                          << "" << QStringList() << "";
        QTest::newRow("working directory of the moment") << "Saves/Flash/rickdangerous.exe"
                                                         << "Saves"
                                                         << "Flash\\rickdangerous.exe"
                                                         << ""
                                                         << "" << QStringList() << "Saves";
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
        QTest::newRow("explicit directory")
            << "Flash/SDLPoP/prince.exe"
            << ""
            << "{game}\\flash\\SDLPoP\\prince.exe"
            << ""
            << "{game}\\flash\\SDLPoP\\" << QStringList() << "Flash/SDLPoP";
        QTest::newRow("quoted parameters")
            << "Flash/rickdangerous.exe"
            << ""
            << "Flash\\rickdangerous.exe"
            << "-level 3 \"two words\" \"C:\\Games\\Rick D\""
            << "" << QStringList{"-level", "3", "two words", "C:\\Games\\Rick D"} << "";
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
        if (!workingDir.isEmpty())
            QVERIFY(QDir::setCurrent(game.file(workingDir)));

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
        QTest::newRow("in a folder of its own") << "Flash/SDLPoP/prince.exe"
                                                << "{game}\\flash\\SDLPoP\\prince.exe"
                                                << "{game}\\flash\\SDLPoP\\"
                                                << "Flash/SDLPoP";
        QTest::newRow("relative folder") << "Flash/SDLPoP/prince.exe"
                                         << "flash\\SDLPoP\\prince.exe"
                                         << "flash\\SDLPoP\\"
                                         << "Flash/SDLPoP";
    }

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
        platform::PosixShell shell(
            [this](const QUrl& url) {
                m_opened << url;
                return true;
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
        QTest::newRow("empty name") << ""
                                    << ""
                                    << "";
        QTest::newRow("missing directory") << "Flash\\jewelquest.exe"
                                           << "{game}\\Nowhere"
                                           << "{game}/Nowhere";
    }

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

    void nothingToOpenItWith()
    {
        GameFolder game;
        game.write("Readme/Notes.txt", "text");
        m_desktopOpens = false;
        m_shell.LaunchShell("open", nullptr, "Readme\\Notes.txt", "", "", ShowCommand::Normal);
        m_shell.LaunchShell("open", nullptr, "mailto:a@example.org?subject=Hi there&body=", "", "",
                            ShowCommand::Normal);
        QCOMPARE(m_reports, (QStringList{"No program on this desktop is set up to open \"" +
                                             canonical(game.file("Readme/Notes.txt")) + "\".",
                                         "No program on this desktop is set up to open "
                                         "\"mailto:a@example.org?subject=Hi there&body=\"."}));
    }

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
        QTest::newRow("document, letter case as Windows writes it")
            << "Readme/Notes.txt"
            << "readme\\NOTES.txt"
            << "file://{game}/Readme/Notes.txt";
        QTest::newRow("folder") << "Flash/SDLPoP/"
                                << "{game}\\flash\\sdlpop\\"
                                << "file://{game}/Flash/SDLPoP";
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
        QVERIFY(!m_opened.first().isValid());
        m_opened.clear();
        expectNothingStarted(record);
    }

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
        QCOMPARE(url.path(), address);
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), kTitle);
        QVERIFY(query.hasQueryItem("body"));
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QString());
        const QByteArray sent = url.toEncoded();
        QVERIFY2(!sent.contains(' '), sent.constData());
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
            expectNothingStarted(record);
            QCOMPARE(m_reports, QStringList{"\"" + canonical(game.file("Flash/RickDangerous.exe")) +
                                            "\" is a Windows program. Wine is needed to run it "
                                            "here, and Wine is not installed: install the "
                                            "\"wine\" package of this system."});
            return;
        }
        const Record started = WaitForRecord(record);
        QCOMPARE(started.arguments,
                 QStringList({canonical(game.file("Flash/RickDangerous.exe")), "-fullscreen"}));
        QCOMPARE(started.workingDirectory, canonical(game.path()));
        QVERIFY(m_opened.isEmpty());
    }

    void documentsFolder()
    {
        QTemporaryDir home;
        EnvOverride homeDir("HOME", QFile::encodeName(home.path()));
        // No user-dirs file: the documents folder is the standard one in the home.
        EnvOverride config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));

        // Not there: the home folder instead, and the player is told.
        m_shell.OpenSpecialFolder(SpecialFolder::Documents, nullptr);
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(home.path())});
        QCOMPARE(m_reports, QStringList{"The Documents folder \"" + home.filePath("Documents") +
                                        "\" does not exist. Your home folder \"" + home.path() +
                                        "\" is opened instead."});

        m_opened.clear();
        m_reports.clear();
        QVERIFY(QDir(home.path()).mkdir("Documents"));
        m_shell.OpenSpecialFolder(SpecialFolder::Documents, nullptr);
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(home.filePath("Documents"))});
        QVERIFY(m_reports.isEmpty());
    }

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
        QTest::newRow("no trash at all")
            << "" << false << ""
            << "This desktop has no recycle bin: neither the \"gio\" program nor the folder "
               "\"{trash}\" is there.";
        QTest::newRow("GIO cannot, the trash folder") << "fails" << true << "folder"
                                                      << "";
        QTest::newRow("GIO cannot, no trash folder")
            << "fails" << false << ""
            << "This desktop cannot show its recycle bin. \"gio open trash:///\" said: gio: "
               "trash:///: Operation not supported";
    }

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
            QTRY_VERIFY(!m_reports.isEmpty() || !m_opened.isEmpty());
        } else if (report.isEmpty()) {
            QCOMPARE(m_opened.size(), 1);
        } else {
            expectNothingStarted(record);
        }
        QCOMPARE(m_opened,
                 opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(trash)});
        QCOMPARE(m_reports, report.isEmpty()
                                ? QStringList()
                                : QStringList{QString(report).replace("{trash}", trash)});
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

    void missingDesktopToolIsReported()
    {
        QFETCH(DesktopTool, tool);
        QFETCH(QString, report);
        QTemporaryDir bin;
        // A program of another kind is there, and is not started in its place.
        InstallRecorder(bin.filePath(tool == DesktopTool::Calculator ? "gedit" : "kcalc"));
        EnvOverride path("PATH", QFile::encodeName(bin.path()));
        const QString record = bin.filePath("record.txt");
        EnvOverride recordTo("AZC_RECORD_FILE", QFile::encodeName(record));

        m_shell.LaunchDesktopTool(tool, nullptr);

        expectNothingStarted(record);
        QCOMPARE(m_reports, QStringList{report});
    }
};

QTEST_GUILESS_MAIN(ShellTest)
#include "ShellTest.moc"
