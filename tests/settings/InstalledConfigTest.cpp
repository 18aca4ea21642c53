// An installed program's defaults of the front-end configuration
// (share/azurecrypt-tablet/AzureCryptTablet.ini beside its bin/) come after the game
// folder's file and the one beside the program, key by key.
#include "Fixture.h"
#include "GameFolder.h"
#include "settings/FrontEndConfig.h"
#include "settings/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    FixtureRequire(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                   "cannot write " + path);
}

} // namespace

class InstalledConfigTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installedDataComesLast_data();
    void installedDataComesLast();
};

void InstalledConfigTest::installedDataComesLast_data()
{
    // Empty: no such file.
    QTest::addColumn<QByteArray>("inGameFolder");
    QTest::addColumn<QByteArray>("besideProgram");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("siteBase");
    QTest::addColumn<QByteArray>("hash");

    const QByteArray installed =
        "[Tablet]\nSiteBase=https://installed.example\nBrowserPasswordHash=hash-installed\n";
    QTest::newRow("installed defaults")
        << QByteArray() << QByteArray() << installed << QByteArray("https://installed.example")
        << QByteArray("hash-installed");
    QTest::newRow("game folder first")
        << QByteArray("[Tablet]\nSiteBase=https://game.example\n") << QByteArray() << installed
        << QByteArray("https://game.example") << QByteArray("hash-installed");
    QTest::newRow("beside the program before the installed file")
        << QByteArray() << QByteArray("[Tablet]\nBrowserPasswordHash=hash-program\n") << installed
        << QByteArray("https://installed.example") << QByteArray("hash-program");
    // A site base is where requests go: an unusable one is reported when it is needed,
    // never replaced by the built-in one.
    QTest::newRow("unusable installed value: not replaced")
        << QByteArray() << QByteArray() << QByteArray("[Tablet]\nSiteBase=file:///etc\n")
        << QByteArray() << QByteArray();
}

void InstalledConfigTest::installedDataComesLast()
{
    QFETCH(QByteArray, inGameFolder);
    QFETCH(QByteArray, besideProgram);
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, siteBase);
    QFETCH(QByteArray, hash);

    GameFolder game;
    QTemporaryDir prefix; // an installation: bin/ and the data folder found from it
    const QString bin = QDir(prefix.path()).filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString data =
        QDir::cleanPath(bin + '/' +
                        QString::fromUtf8(installation::kDataFolder.data(),
                                          qsizetype(installation::kDataFolder.size())));
    QVERIFY(data.startsWith(prefix.path() + '/'));
    if (!inGameFolder.isEmpty())
        game.write("AzureCryptTablet.ini", inGameFolder);
    if (!besideProgram.isEmpty())
        writeFile(bin + "/AzureCryptTablet.ini", besideProgram);
    if (!installed.isEmpty())
        writeFile(data + "/AzureCryptTablet.ini", installed);

    const auto config = gamefolder::LoadFrontEndConfig(game.dir(), bin.toStdString());
    QCOMPARE(QByteArray::fromStdString(config.siteBase), siteBase);
    QCOMPARE(QByteArray::fromStdString(config.browserPasswordHash), hash);
}

QTEST_GUILESS_MAIN(InstalledConfigTest)
#include "InstalledConfigTest.moc"
