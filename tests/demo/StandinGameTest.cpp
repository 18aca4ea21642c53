// The stand-in game: as the game it reports what the tablet put in the game folder, as
// the game's setup it offers the graphics modes and ends when closed, and under a
// mini-game's or the tool's name it says which one it is and where it was started.
#include "DemoFiles.h"
#include "GameFolder.h"
#include "GameWindow.h"
#include "SetupDialog.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kGame = QStringLiteral(AZC_DEMO_GAME_DIR);
const QString kStandin = QStringLiteral(AZC_STANDIN_PROGRAM);

// The four copies the tablet makes for a display variant.
QStringList variantCopies(const QString& suffix)
{
    // Each entry reads "source>target"; for "_6" the first is "Art/Arts/Art001_6.art>data.dat".
    // Art001 has two targets, which makes four copies out of three pictures. The order matters:
    // the row "one art file left behind" drops the Art004 entry by its position.
    return {"Art/Arts/Art001" + suffix + ".art>data.dat",
            "Art/Arts/Art001" + suffix + ".art>Art/Art001.art",
            "Art/Arts/Art004" + suffix + ".art>Art/Art004.art",
            "Art/Arts/Art005" + suffix + ".art>Art/Art005.art"};
}

QByteArray bitmap(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class StandinGameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gameReportsFolder_data()
    {
        QTest::addColumn<bool>("demoData");
        QTest::addColumn<QStringList>("copies");  // "source>target", as the tablet copies
        QTest::addColumn<QStringList>("foreign"); // files holding data of a real game
        QTest::addColumn<QString>("summary");

        // No script is copied in this row, so script.dat is still the built folder's copy of
        // dat12.dat and the outfit reads Survivor.
        QTest::newRow("1920 x 1080 screen, no outfit chosen")
            << true << variantCopies("_6") << QStringList()
            << "variant=_6 outfit=Survivor portrait=160x120 companion=default";
        QTest::newRow("1400 x 1050 screen, classic outfit, male portrait")
            << true
            << variantCopies("_3") +
                   QStringList{"Data/dat13.dat>script.dat", "Art/Arts/Art003_2.art>Art/Art003.art"}
            << QStringList() << "variant=_3 outfit=Classic portrait=160x120 companion=default";
        // Entries 0, 1 and 3 are copied and entry 2 is left out, so Art/Art004.art stays the base
        // picture among three files of variant _6, which must read as mixed. The summary ends
        // before the companion, which the prefix comparison allows.
        QTest::newRow("one art file left behind")
            << true << variantCopies("_6").mid(0, 2) + variantCopies("_6").mid(3) << QStringList()
            << "variant=mixed outfit=Survivor portrait=160x120";
        QTest::newRow("empty folder") << false << QStringList() << QStringList()
                                      << "variant=missing outfit=missing portrait=none "
                                         "companion=missing";
        // The files exist but hold nothing of the demo's, so the answer is unknown where the empty
        // folder gives missing. The portrait is none in both, as these bytes are no picture
        // either.
        QTest::newRow("real game data")
            << false << QStringList()
            << QStringList{"data.dat",   "Art/Art001.art", "Art/Art004.art", "Art/Art005.art",
                           "script.dat", "Art/Art002.art", "Art/Art003.art"}
            << "variant=unknown outfit=unknown portrait=none companion=unknown";
    }

    void gameReportsFolder()
    {
        QFETCH(bool, demoData);
        QFETCH(QStringList, copies);
        QFETCH(QStringList, foreign);
        QFETCH(QString, summary);

        GameFolder game;
        if (demoData)
            copyDataFiles(kGame, game.path());
        // The copies come after the demo data because their sources are read from the same test
        // folder.
        for (const QString& copy : copies) {
            const QStringList ends = copy.split('>');
            game.write(ends[1], game.read(ends[0]));
        }
        // The length is given by hand: two leading bytes, the ten characters of " game data" and
        // the newline make 13. It has to follow any change to the text.
        for (const QString& path : foreign)
            game.write(path, QByteArray("\x1f\x8b game data\n", 13));

        const ProcessRun run = runProgram(kStandin, {}, game.path());
        QVERIFY2(run.finished, qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);
        const QString line = run.out.section('\n', 0, 0);
        // Compares a prefix, so the line may go on after the expected summary.
        QVERIFY2(line.startsWith("AZC-STANDIN game " + summary), qPrintable(line));
    }

    void gameReportsOwnPortrait()
    {
        GameFolder game;
        copyDataFiles(kGame, game.path());
        // What "Save and Exit" leaves for a photo: a bitmap of its own size and the
        // companion art for own portraits.
        game.write("Art/Art003.art", bitmap(QSize(200, 150)));
        // This file is what turns the report from companion=default to companion=own. The
        // portrait's 200x150 differs from the demo's 160x120, so the reported size cannot come
        // from a portrait that was left in place.
        game.write("Art/Art002.art", game.read("Art/Arts/Art002_2.art"));

        const ProcessRun run = runProgram(kStandin, {}, game.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(" portrait=200x150 companion=own"), qPrintable(run.out));
    }

    void programKnowsItsRole_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("workingDir");
        // The tablet starts SDLPoP in its own folder, the Flash games and the tool from
        // the game folder.
        QTest::newRow("SDLPoP") << "Flash/SDLPoP/prince.exe"
                                << "Flash/SDLPoP";
        QTest::newRow("Rick Dangerous") << "Flash/rickdangerous.exe"
                                        << ".";
        QTest::newRow("Jewel Quest") << "Flash/jewelquest.exe"
                                     << ".";
        QTest::newRow("KeyTweak") << "Tool/2.3.0KeyTweak.exe"
                                  << ".";
        // The game's row takes the other branch in programKnowsItsRole(), since it prints a folder
        // report instead of its name and folder.
        QTest::newRow("game") << "AzureCrypt.exe"
                              << ".";
    }

    void programKnowsItsRole()
    {
        QFETCH(QString, program);
        QFETCH(QString, workingDir);
        // Resolves "." and symbolic links, because the path is compared as text with the working
        // directory the program prints. Without it, a build folder reached through a link could
        // fail the test.
        const QString dir = QFileInfo(QDir(kGame).filePath(workingDir)).canonicalFilePath();
        const ProcessRun run = runProgram(QDir(kGame).filePath(program), {}, dir);
        QVERIFY2(run.finished, qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);
        const QString line = run.out.section('\n', 0, 0);
        // Keeps the whole last part of the path, dots included: "Tool/2.3.0KeyTweak.exe" gives
        // "2.3.0KeyTweak.exe".
        const QString name = QFileInfo(program).fileName();
        if (name == "AzureCrypt.exe")
            QVERIFY2(line.startsWith("AZC-STANDIN game variant="), qPrintable(line));
        else
            QCOMPARE(line, "AZC-STANDIN " + name + " cwd=" + dir);
    }

    void setupRunEndsWhenClosed()
    {
        // The tablet waits for this process to end; closing the dialog must end it.
        const ProcessRun run =
            runProgram(QDir(kGame).filePath("AzureCrypt.exe"), {"-setup"}, kGame);
        // Nobody clicks here: runProgram() sets the variable that makes the window close by
        // itself. A dialog that closed without ending its process would be killed after 30 seconds
        // and leave finished false.
        QVERIFY2(run.finished, qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);
        // Nothing was chosen, so the hardware mode printed here is the one the dialog starts with.
        QCOMPARE(run.out.trimmed(), "AZC-STANDIN setup closed mode=Full screen Mode (Hardware)");
    }

    void setupOffersGraphicsModes()
    {
        standin::SetupDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), "Kestra Vale and the Azure Crypt - Setup");
        QStringList modes;
        // Collects the labels of all radio buttons, so the checks below depend neither on their
        // order nor on further modes being offered.
        for (const QRadioButton* button : dialog.findChildren<QRadioButton*>())
            modes << button->text();
        QVERIFY(modes.contains("Full screen Mode (Hardware)"));
        QVERIFY(modes.contains("Full screen Mode (Software)"));

        // Finds the button by its object name, not by its label, so "software" has to stay the
        // same in the dialog.
        QTest::mouseClick(dialog.findChild<QRadioButton*>("software"), Qt::LeftButton);
        // click() runs the connected slots before it returns, so the result can be read on the
        // next line without waiting.
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.chosenMode(), "Full screen Mode (Software)");
    }

    void windowShowsPortraitAndDisagreement()
    {
        GameFolder game;
        copyDataFiles(kGame, game.path());
        // One file of variant _7 among base files makes the display art disagree. It has to be
        // written before readGameFolder() runs, as the window is built from what that call
        // returns.
        game.write("Art/Art004.art", game.read("Art/Arts/Art004_7.art"));

        standin::GameWindow window(standin::readGameFolder(game.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), "Kestra Vale and the Azure Crypt — demo stand-in");
        const auto* portrait = window.findChild<QLabel*>("portrait");
        QVERIFY(portrait);
        QCOMPARE(portrait->pixmap().size(), QSize(160, 120));
        // The label's presence is the whole check; its wording is free to change.
        QVERIFY(window.findChild<QLabel*>("variantDisagreement"));
    }
};

// Widgets need a full application object, so the guiless main of the folder tests would not do
// here.
QTEST_MAIN(StandinGameTest)
#include "StandinGameTest.moc"
