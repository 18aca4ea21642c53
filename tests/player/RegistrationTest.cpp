// The registration: the portrait exported to the Documents folder at its own size, the
// registration window that shows it, and the gallery link.
#include "PlayerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::SystemPictureDialog;

namespace {

void choose(player::PlayerSettingsWindow& w, int index)
{
    w.ComboBox1->setCurrentIndex(index);
    Q_EMIT w.ComboBox1->activated(index);
}

void chooseFile(PlayerSettings& s, const QString& name, const QByteArray& bytes)
{
    s.game.write(name, bytes);
    SystemPictureDialog::SetNextAnswer(s.game.file(name));
    s.form2->Button1->click();
}

// Clicks the registration button; returns whether the registration window was shown
// modally, closing it with its Exit button.
bool registerAndExit(PlayerSettings& s)
{
    bool shown = false;
    QTimer::singleShot(0, s.form5.get(), [&] {
        shown = s.form5->isVisible() && s.form5->isModal();
        s.form5->Button3->click();
    });
    s.form2->Button4->click();
    QCoreApplication::processEvents();
    return shown && s.form5->isHidden();
}

} // namespace

class RegistrationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportsThePortraitAtFullSize_data();
    void exportsThePortraitAtFullSize();
    void storedWebcamPortraitIsExported();
    void secondRegistrationReplacesTheFirst();
    void defaultModeExportsNothing();
    void exportThatCannotBeWritten_data();
    void exportThatCannotBeWritten();
    void galleryOpensInTheBrowser();
    void closingLabelsFollowTheBoldText_data();
    void closingLabelsFollowTheBoldText();
};

void RegistrationTest::exportsThePortraitAtFullSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap 800 x 600") << "me.bmp" << QByteArray("BMP");
    QTest::newRow("JPEG 800 x 600") << "me.jpg" << QByteArray("JPEG");
}

void RegistrationTest::exportsThePortraitAtFullSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    PlayerSettings s;
    s.open();
    choose(*s.form2, 1);
    chooseFile(s, name, encoded(testImage({800, 600}), format.constData()));
    QVERIFY(registerAndExit(s));
    QVERIFY(s.fakes.errors.messages.isEmpty());
    QFile exported(s.adventurer());
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(isBmp24(exported.readAll(), {800, 600}));
    QCOMPARE(s.form5->Image2->Picture().Size(), QSize(800, 600));
    QCOMPARE(s.form5->Image2->size(), QSize(160, 120));
    // Its own copy: the settings window changing its portrait leaves it alone.
    s.form2->Image1->Clear();
    QVERIFY(s.form5->Image2->HoldsPicture());
    QVERIFY(s.form2->isVisible());
}

void RegistrationTest::storedWebcamPortraitIsExported()
{
    PlayerSettings s;
    s.game.write("AzureCrypt.dat", "[Info]\r\nME=2\r\n");
    s.game.write("Art/Arts/Art003_3.art", encoded(testImage({640, 480}), "BMP"));
    s.open();
    QVERIFY(s.form2->Button4->isEnabled());
    QVERIFY(registerAndExit(s));
    QFile exported(s.adventurer());
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), s.game.read("Art/Arts/Art003_3.art"));
}

void RegistrationTest::secondRegistrationReplacesTheFirst()
{
    PlayerSettings s;
    s.open();
    choose(*s.form2, 1);
    chooseFile(s, "first.bmp", encoded(testImage({300, 200}), "BMP"));
    QVERIFY(registerAndExit(s));
    chooseFile(s, "second.bmp", encoded(testImage({120, 90}, Qt::yellow), "BMP"));
    QVERIFY(registerAndExit(s));
    QCOMPARE(QImage(s.adventurer(), "BMP").size(), QSize(120, 90));
    QCOMPARE(s.form5->Image2->Picture().Image().pixel(0, 0), QColor(Qt::yellow).rgb());
}

void RegistrationTest::defaultModeExportsNothing()
{
    PlayerSettings s;
    s.open();
    choose(*s.form2, 1);
    chooseFile(s, "me.bmp", encoded(testImage({64, 48}), "BMP"));
    QVERIFY(registerAndExit(s));
    QFile::remove(s.adventurer());
    choose(*s.form2, 2);
    // The button is disabled in this mode; were it not, the window would show unchanged.
    QVERIFY(!s.form2->Button4->isEnabled());
    s.form2->Button4->setEnabled(true);
    QVERIFY(registerAndExit(s));
    QVERIFY(!QFile::exists(s.adventurer()));
    QCOMPARE(s.form5->Image2->Picture().Size(), QSize(64, 48));
}

void RegistrationTest::exportThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("write-protected Adventurer.bmp") << "protected file";
    QTest::newRow("Documents folder missing") << "missing folder";
    QTest::newRow("Documents folder read-only") << "read-only folder";
}

void RegistrationTest::exportThatCannotBeWritten()
{
    QFETCH(QString, how);
    PlayerSettings s;
    const QString documents = s.fakes.folders.documents;
    s.open();
    choose(*s.form2, 1);
    chooseFile(s, "old.bmp", encoded(testImage({50, 40}), "BMP"));
    QVERIFY(registerAndExit(s));
    chooseFile(s, "new.bmp", encoded(testImage({70, 50}), "BMP"));

    QString message;
    if (how == "protected file") {
        QFile::setPermissions(s.adventurer(), QFile::ReadOwner | QFile::ReadGroup);
        message =
            QString("Cannot create file \"%1\". The file is write-protected.").arg(s.adventurer());
    } else if (how == "missing folder") {
        QVERIFY(QDir(documents).removeRecursively());
        message = QString("The Documents folder \"%1\" does not exist.").arg(documents);
    } else {
        QFile::remove(s.adventurer());
        QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner);
        message = QString("Cannot create file \"%1\". Access is denied.").arg(s.adventurer());
    }
    QVERIFY2(!registerAndExit(s), "the registration window stays closed");
    QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(s.fakes.errors.messages, QStringList{message});
    QCOMPARE(s.form5->Image2->Picture().Size(), QSize(50, 40));
}

void RegistrationTest::galleryOpensInTheBrowser()
{
    PlayerSettings s;
    s.game.write("AzureCryptTablet.ini", "[Tablet]\r\nSiteBase=http://127.0.0.1:8642\r\n");
    s.open();
    s.form2->Button5->click();
    QCOMPARE(s.fakes.shell.calls.size(), 1);
    const ShellCall& call = s.fakes.shell.calls.front();
    QCOMPARE(call.verb, QString("open"));
    QCOMPARE(call.file, QString("http://127.0.0.1:8642/kestravale/adventurers.html"));
    QCOMPARE(call.parameters, QString());
    QCOMPARE(call.directory, QString());
    QCOMPARE(call.show, platform::ShowCommand::Maximized);
    QVERIFY(call.hasOwner);

    // One that cannot be used is named, not replaced by another site.
    s.fakes.shell.calls.clear();
    s.game.write("AzureCryptTablet.ini", "[Tablet]\r\nSiteBase=https://game.example/mirror\r\n");
    s.form2->Button5->click();
    QVERIFY(s.fakes.shell.calls.isEmpty());
    QCOMPARE(s.fakes.errors.messages.size(), 1);
    QVERIFY2(s.fakes.errors.messages.first().contains("SiteBase=https://game.example/mirror"),
             qPrintable(s.fakes.errors.messages.first()));
}

void RegistrationTest::closingLabelsFollowTheBoldText_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("designed") << "adventurers@kestravale.example";
    QTest::newRow("short") << "a@b.example";
    QTest::newRow("long") << "the.fellowship.of.adventurers@gallery.kestravale.example";
}

void RegistrationTest::closingLabelsFollowTheBoldText()
{
    QFETCH(QString, address);
    RecordingErrors errors;
    player::RegistrationWindow w(errors, address);
    QCOMPARE(w.windowTitle(),
             QString("Kestra Vale and the Azure Crypt - \"Adventurer\" Registration"));
    QCOMPARE(w.size(), QSize(537, 253));
    QCOMPARE(w.Label5->text(), address);
    QVERIFY(w.Label5->font().bold() && !w.Label4->font().bold());
    const struct {
        QLabel* bold;
        QLabel* closing;
        int top;
    } lines[] = {{w.Label5, w.Label13, 58}, {w.Label11, w.Label12, 74}, {w.Label14, w.Label15, 90}};
    for (const auto& line : lines) {
        QCOMPARE(line.bold->width(), line.bold->sizeHint().width());
        QCOMPARE(line.closing->pos(), QPoint(line.bold->x() + line.bold->width() + 1, line.top));
    }
    QCOMPARE(w.Label13->text(), QString("\"."));
    QCOMPARE(w.Label12->text(), QString("\" file, and also"));
}

QTEST_MAIN(RegistrationTest)
#include "RegistrationTest.moc"
