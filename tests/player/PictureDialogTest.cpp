// The open-picture dialog: its one filter, a name typed in handed back as typed, the
// working directory left alone, and the test seam's answer given once.
#include "platform/PictureDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::SystemPictureDialog;

class PictureDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedNameComesBackAsTyped();
    void cancelGivesNothing();
    void nextAnswerIsGivenOnce();
};

namespace {

// Answers the dialog once it shows: types `name` and confirms, or cancels when empty.
void answerWhenShown(const QString& name, QStringList* filters)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        *filters = dialog->nameFilters();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(edit);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

} // namespace

void PictureDialogTest::typedNameComesBackAsTyped()
{
    QTemporaryDir folder;
    const QString start = QDir::currentPath();
    QDir::setCurrent(folder.path());
    SystemPictureDialog dialog;
    QStringList filters;
    const QString typed = QDir(folder.path()).filePath("no such picture.jpg");
    answerWhenShown(typed, &filters);
    const std::optional<QString> answer =
        dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp");
    QCOMPARE(filters, QStringList{"Bitmap picture (bmp) (*.bmp)"});
    QVERIFY(answer.has_value());
    QCOMPARE(*answer, typed);
    QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    QDir::setCurrent(start);
}

void PictureDialogTest::cancelGivesNothing()
{
    SystemPictureDialog dialog;
    QStringList filters;
    answerWhenShown({}, &filters);
    QVERIFY(!dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp").has_value());
}

void PictureDialogTest::nextAnswerIsGivenOnce()
{
    SystemPictureDialog dialog;
    SystemPictureDialog::SetNextAnswer(QString("/pictures/me.bmp"));
    QCOMPARE(dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp"),
             std::optional<QString>("/pictures/me.bmp"));
    SystemPictureDialog::SetNextAnswer(std::nullopt);
    QVERIFY(!dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp").has_value());
    // With no answer given, the real dialog shows again.
    QStringList filters;
    answerWhenShown({}, &filters);
    QVERIFY(!dialog.OpenPicture(nullptr, "Bitmap picture (bmp)", "*.bmp").has_value());
    QCOMPARE(filters.size(), 1);
}

QTEST_MAIN(PictureDialogTest)
#include "PictureDialogTest.moc"
