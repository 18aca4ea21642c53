// The open-picture dialog: its one filter, a name typed in handed back as typed, the
// working directory left alone, and the test seam's answer given once.
#include "Watchdog.h"

#include "platform/PictureDialog.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using platform::SystemPictureDialog;

// Opens the real dialog through SystemPictureDialog::OpenPicture, which returns only once the
// dialog is closed, so a callback handed to watchdog::Run has to answer it from inside.
// answerWhenShown does this for the tests that type a name or cancel, while the preview test
// brings its own callback to look at the preview label first. What a callback saw travels back
// through captured variables, checked after OpenPicture has returned. The answers set with
// SetNextAnswer are static, shared by all dialog objects, so a test that sets one also uses it up.
class PictureDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedNameComesBackAsTyped();
    void cancelGivesNothing();
    void nextAnswerIsGivenOnce();
    void previewShowsOnlyWhatWouldLoad_data();
    void previewShowsOnlyWhatWouldLoad();
};

namespace {

// Runs `open`, which shows the dialog, and answers the dialog once it shows: types `name`
// and confirms, or cancels when `name` is empty.
watchdog::Watched answerWhenShown(const QString& name, QStringList* filters,
                                  const std::function<void()>& open)
{
    // The callback copies `name` but writes through the `filters` pointer, so the caller's list
    // must outlive the run. A QVERIFY that fails inside it returns from the callback alone.
    return watchdog::Run({.awaited = "the open-picture dialog to open and close on its answer",
                          .answer =
                              [=](QWidget* window) {
                                  auto* dialog = qobject_cast<QFileDialog*>(window);
                                  QVERIFY(dialog);
                                  *filters = dialog->nameFilters();
                                  if (name.isEmpty()) {
                                      dialog->reject();
                                      return;
                                  }
                                  // fileNameEdit is the object name inside Qt's own file dialog; a
                                  // native one has no such child to find.
                                  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                                  QVERIFY(edit);
                                  edit->setText(name);
                                  QTest::keyClick(edit, Qt::Key_Return);
                              }},
                         open);
}

} // namespace

void PictureDialogTest::typedNameComesBackAsTyped()
{
    QTemporaryDir folder;
    const QString start = QDir::currentPath();
    QDir::setCurrent(folder.path());
    SystemPictureDialog dialog;
    QStringList filters;
    // This file is never created and its ending does not match the *.bmp filter, yet the path must
    // come back unchanged.
    const QString typed = QDir(folder.path()).filePath("no such picture.jpg");
    std::optional<QString> answer;
    VERIFY_IN_TIME(answerWhenShown(typed, &filters, [&] {
        answer = dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp");
    }));
    QCOMPARE(filters, QStringList{"Bitmap picture (bmp) (*.bmp)"});
    QVERIFY(answer.has_value());
    QCOMPARE(*answer, typed);
    // currentPath has symbolic links resolved, and the temporary folder may be reached through
    // one, hence the canonical path.
    QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    // Goes back before `folder` is deleted at the end of the scope, so later tests do not run in a
    // removed directory.
    QDir::setCurrent(start);
}

void PictureDialogTest::cancelGivesNothing()
{
    SystemPictureDialog dialog;
    QStringList filters;
    std::optional<QString> answer;
    VERIFY_IN_TIME(answerWhenShown({}, &filters, [&] {
        answer = dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp");
    }));
    QVERIFY(!answer.has_value());
}

void PictureDialogTest::nextAnswerIsGivenOnce()
{
    SystemPictureDialog dialog;
    SystemPictureDialog::SetNextAnswer(QString("/pictures/me.bmp"));
    QCOMPARE(dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp"),
             std::optional<QString>("/pictures/me.bmp"));
    // An empty optional is an answer too, meaning cancelled, and differs from having set none:
    // this call must return without a dialog.
    SystemPictureDialog::SetNextAnswer(std::nullopt);
    QVERIFY(!dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp").has_value());
    // With no answer given, the real dialog shows again.
    QStringList filters;
    std::optional<QString> answer;
    VERIFY_IN_TIME(answerWhenShown({}, &filters, [&] {
        answer = dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp");
    }));
    QVERIFY(!answer.has_value());
    // The list is filled only by the callback, so its one entry proves that a dialog really
    // showed. The empty answer alone would look the same if the one set before had been given
    // again.
    QCOMPARE(filters.size(), 1);
}

void PictureDialogTest::previewShowsOnlyWhatWouldLoad_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("bitmap") << "bitmap" << true;
    QTest::newRow("bitmap cut short") << "cut" << false;
#ifndef Q_OS_WIN
    QTest::newRow("pipe") << "pipe" << false; // would wait for a writer for ever
#endif
}

void PictureDialogTest::previewShowsOnlyWhatWouldLoad()
{
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("me.bmp");
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(&buffer, "BMP");
    if (kind == "pipe") {
#ifndef Q_OS_WIN
        // Nobody ever opens this pipe for writing, so a preview that simply opened it to read
        // would block until the watchdog's limit.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Losing the last 100 bytes leaves the header whole, still promising 64 by 48 pixels; only
        // the end of the pixel data is missing.
        file.write(kind == "cut" ? bitmap.chopped(100) : bitmap);
    }

    bool previewed = false, pictureShown = false;
    SystemPictureDialog dialog;
    std::optional<QString> answer;
    VERIFY_IN_TIME(watchdog::Run(
        {.awaited = "the open-picture dialog to preview the file and close",
         .answer =
             [&](QWidget* window) {
                 // This is the Qt window, hiding the SystemPictureDialog of the same name outside
                 // the callback.
                 auto* dialog = qobject_cast<QFileDialog*>(window);
                 QVERIFY(dialog);
                 auto* preview = dialog->findChild<QLabel*>("preview");
                 QVERIFY(preview);
                 // The signal's direct slots run before emit returns, so the label can be read
                 // straight after.
                 Q_EMIT dialog->currentChanged(path); // as selecting the file in the list does
                 previewed = true;
                 pictureShown = !preview->pixmap().isNull();
                 dialog->reject();
             }},
        [&] { answer = dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp"); }));
    QVERIFY(!answer.has_value());
    // Without this, a callback that gave up early would pass the rows that expect no picture,
    // since pictureShown starts as false.
    QVERIFY(previewed);
    QCOMPARE(pictureShown, shown);
}

QTEST_MAIN(PictureDialogTest)
#include "PictureDialogTest.moc"
