// The error box: what the player sees when a handler fails, and the shell's report box.
#include "Watchdog.h"

#include "platform/SystemServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// What a message box showed.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    QSize labelSize;
    QRect frame;      // the box on the screen
    QRect okButton;   // its button on the screen
    QRect screen;     // what the screen offers
};

// Runs `show`, which opens a modal box; notes what the box shows from inside the event
// loop it runs, then closes it with its OK button.
watchdog::Watched seenWhile(const std::function<void()>& show, std::optional<Seen>& seen)
{
    return watchdog::Run({.awaited = "a message box to open and close on its OK button",
                          .answer =
                              [&](QWidget* window) {
                                  auto* box = qobject_cast<QMessageBox*>(window);
                                  QVERIFY(box);
                                  seen.emplace();
                                  seen->icon = box->icon();
                                  seen->title = box->windowTitle();
                                  seen->text = box->text();
                                  seen->buttons = box->standardButtons();
                                  seen->format = box->textFormat();
                                  if (const auto* label = box->findChild<QLabel*>(
                                          QStringLiteral("qt_msgbox_label"))) {
                                      seen->labelText = label->text();
                                      seen->labelSize = label->sizeHint();
                                  }
                                  seen->frame = box->frameGeometry();
                                  QAbstractButton* ok = box->button(QMessageBox::Ok);
                                  seen->okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
                                  seen->screen = box->screen()->availableGeometry();
                                  QTest::mouseClick(ok, Qt::LeftButton);
                              }},
                         show);
}

} // namespace

class ErrorPresenterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsErrorBoxWithGameTitle()
    {
        QGuiApplication::setApplicationDisplayName("Kestra Vale and the Azure Crypt");
        auto errors = platform::MakeSystemErrorPresenter();

        std::optional<Seen> seen;
        VERIFY_IN_TIME(
            seenWhile([&] { errors->ShowError("Unable to write to AzureCrypt.dat."); }, seen));

        QVERIFY(seen);
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->title, QString("Kestra Vale and the Azure Crypt"));
        QCOMPARE(seen->text, QString("Unable to write to AzureCrypt.dat."));
        QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // A path of a hundred thousand characters: the box still fits on the screen, its
    // button too, and the path is shortened in its middle, so that its start and its end
    // and the rest of the message stay.
    void longPathIsShortenedToFitTheScreen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("one long name") << "/home/ann/" + QString(100000, 'a') + "/Azure Crypt";
        QTest::newRow("many names") << "/home/ann" + QString("/games").repeated(20000) + "/Azure Crypt";
        QTest::newRow("many words") << "/home/ann" + QString(" x").repeated(50000) + "/Azure Crypt";
    }

    void longPathIsShortenedToFitTheScreen()
    {
        QFETCH(QString, path);
        auto errors = platform::MakeSystemErrorPresenter();
        const QString message =
            "The folder \"" + path + "\" does not hold the game: AzureCrypt.exe is missing.";
        std::optional<Seen> seen;
        VERIFY_IN_TIME(seenWhile([&] { errors->ShowError(message); }, seen));
        QVERIFY(seen);
        QVERIFY2(seen->screen.contains(seen->frame),
                 qPrintable(QString("box %1 x %2 on a screen of %3 x %4")
                                .arg(seen->frame.width())
                                .arg(seen->frame.height())
                                .arg(seen->screen.width())
                                .arg(seen->screen.height())));
        QVERIFY(seen->screen.contains(seen->okButton));
        QVERIFY2(seen->text.startsWith("The folder \"/home/"), qPrintable(seen->text.left(40)));
        QVERIFY2(seen->text.endsWith("Crypt\" does not hold the game: AzureCrypt.exe is missing."),
                 qPrintable(seen->text.right(80)));
        QVERIFY(seen->text.contains(QChar(0x2026)));
        QVERIFY(seen->text.size() < 2500);

        // A message that fits is shown as it stands.
        const QString shortOne = "The folder \"/home/ann/Games/Azure Crypt\" does not exist.";
        std::optional<Seen> plain;
        VERIFY_IN_TIME(seenWhile([&] { errors->ShowError(shortOne); }, plain));
        QVERIFY(plain);
        QCOMPARE(plain->text, shortOne);
    }

    // A server's answer, a file name or a settings value reaches these boxes as it is:
    // markup in it is shown, never followed (a picture tag naming a pipe or /dev/zero
    // would hang the program or fill its memory).
    void outsideTextIsShownAsItStands_data()
    {
        QTest::addColumn<bool>("shellReport");
        QTest::addColumn<QString>("message"); // "{picture}": a large picture on disk
        for (const bool shell : {false, true}) {
            const char* box = shell ? "shell report" : "error box";
            QTest::addRow("%s, picture tag", box)
                << shell << "The visitor counter could not be read: <img src=\"{picture}\">";
            QTest::addRow("%s, bold and link", box)
                << shell << "<b>Cannot</b> find <a href=\"file:///etc\">\"x.exe\"</a>.";
            QTest::addRow("%s, entities", box) << shell << "'&lt;41&gt;' &amp; <br> more";
        }
    }

    void outsideTextIsShownAsItStands()
    {
        QFETCH(bool, shellReport);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString picture = dir.filePath("big.png");
        QImage big(1200, 900, QImage::Format_RGB32);
        big.fill(Qt::red);
        QVERIFY(big.save(picture));
        message.replace("{picture}", picture);

        auto errors = platform::MakeSystemErrorPresenter();
        const platform::ShellReporter report = platform::MessageBoxShellReporter();
        std::optional<Seen> seen;
        VERIFY_IN_TIME(seenWhile(
            [&] {
                if (shellReport)
                    report(nullptr, message);
                else
                    errors->ShowError(message);
            },
            seen));

        QVERIFY(seen);
        QCOMPARE(seen->format, Qt::PlainText);
        QCOMPARE(seen->labelText, message);
        // Laid out as a line of text, not around a 1200 x 900 picture.
        QVERIFY2(seen->labelSize.height() < 200,
                 qPrintable(QString::number(seen->labelSize.height())));
    }
};

QTEST_MAIN(ErrorPresenterTest)
#include "ErrorPresenterTest.moc"
