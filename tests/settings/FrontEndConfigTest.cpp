// Where the front-end finds its site base, contact address and password hash: the game
// folder's AzureCryptTablet.ini, the one beside the program, then built-in values.
#include "settings/FrontEndConfig.h"
#include "GameFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The same name is looked for in the game folder and beside the program.
const QString kIni = QStringLiteral("AzureCryptTablet.ini");
// What the loader must give when neither file has a usable value. These repeat its built-in
// values, so a change there has to be made here too.
const QByteArray kDefaultSite = "https://kestravale.example";
const QByteArray kDefaultContact = "adventurers@kestravale.example";

// A complete file as one source would hold it.
QByteArray fullFile(const QByteArray& tag)
{
    return "[Tablet]\r\nSiteBase=https://" + tag + ".example\r\nContactAddress=" + tag +
           "@mail.example\r\nBrowserPasswordHash=hash-" + tag + "\r\n";
}

} // namespace

// The tests write one or both ini files, load the configuration from the two folders and compare
// the result. A refused site base gets a test of its own because, unlike a refused contact
// address, it is not replaced by another value.
class FrontEndConfigTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sources_data();
    void sources();
    void unusableSiteBaseIsReportedNotReplaced_data();
    void unusableSiteBaseIsReportedNotReplaced();
    void webAddressJoinsSiteBaseAndPath();
    void gameFolderFileFoundInOtherCase();
};

void FrontEndConfigTest::sources_data()
{
    // An empty array stands for "no such file".
    QTest::addColumn<QByteArray>("inGameFolder");
    QTest::addColumn<QByteArray>("besideProgram");
    QTest::addColumn<QByteArray>("siteBase");
    QTest::addColumn<QByteArray>("contact");
    QTest::addColumn<QByteArray>("hash");

    // The site and the contact have built-in values; the password hash has none and stays empty.
    QTest::newRow("built-in values")
        << QByteArray() << QByteArray() << kDefaultSite << kDefaultContact << QByteArray();
    QTest::newRow("game folder") << fullFile("game") << QByteArray()
                                 << QByteArray("https://game.example")
                                 << QByteArray("game@mail.example") << QByteArray("hash-game");
    QTest::newRow("beside the program")
        << QByteArray() << fullFile("prog") << QByteArray("https://prog.example")
        << QByteArray("prog@mail.example") << QByteArray("hash-prog");
    QTest::newRow("game folder first")
        << fullFile("game") << fullFile("prog") << QByteArray("https://game.example")
        << QByteArray("game@mail.example") << QByteArray("hash-game");
    // The search is made for each key, not for each file: the site comes from the game folder and
    // the contact from beside the program. The hash is in neither file and so stays empty.
    QTest::newRow("each key from the first file that has it")
        << QByteArray("[Tablet]\nSiteBase=https://game.example\n")
        << QByteArray("[Tablet]\nContactAddress=prog@mail.example\n")
        << QByteArray("https://game.example") << QByteArray("prog@mail.example") << QByteArray();
    // A key with nothing after the equals sign counts as absent, so the site and the hash come
    // from the next file, as does the contact, which the first file does not mention.
    QTest::newRow("empty value falls through")
        << QByteArray("[Tablet]\nSiteBase=\nBrowserPasswordHash=\n") << fullFile("prog")
        << QByteArray("https://prog.example") << QByteArray("prog@mail.example")
        << QByteArray("hash-prog");
    QTest::newRow("other section ignored")
        << QByteArray("[Info]\r\nSiteBase=https://game.example\r\n") << QByteArray() << kDefaultSite
        << kDefaultContact << QByteArray();
    // Section and key names match in any case, and blanks and quotes around the value are removed.
    // The value itself keeps its case, so the host stays Game.example, but loses its closing
    // slash.
    QTest::newRow("spacing, case and quotes")
        << QByteArray("[tablet]\n  sitebase = \"http://Game.example:8080/\"\n") << QByteArray()
        << QByteArray("http://Game.example:8080") << kDefaultContact << QByteArray();
    // All the slashes at the end go, not just one, since the paths joined to the base later bring
    // their own.
    QTest::newRow("trailing slashes dropped")
        << QByteArray("[Tablet]\nSiteBase=https://game.example//\n") << QByteArray()
        << QByteArray("https://game.example") << kDefaultContact << QByteArray();
    const QList<QByteArray> goodSites = {
        "http://127.0.0.1:8642",         "https://[::1]:8080",
        "https://[2001:db8::7]",         "http://[::ffff:10.0.0.1]",
        "https://[1:2:3:4:5:6:7:8]:443", "http://localhost:65535",
        "https://kestra-vale.example:1", "HTTPS://Game.Example"};
    for (const QByteArray& good : goodSites)
        QTest::addRow("site base %s", good.constData())
            << QByteArray("[Tablet]\nSiteBase=" + good + "\n") << QByteArray() << good
            << kDefaultContact << QByteArray();

    // An unusable contact gives way to the built-in one without an error. The list covers a
    // missing, doubled or one-sided @, a blank, and the characters ?, % and &, which have a
    // meaning of their own in a web or mail link.
    const QList<QByteArray> badContacts = {"nobody",
                                           "a@b@c.example",
                                           "@mail.example",
                                           "a@",
                                           "a@b.example?attach=/etc/passwd",
                                           "a b@mail.example",
                                           "a%40b@mail.example",
                                           "a@b.example&body=x"};
    for (const QByteArray& bad : badContacts)
        QTest::addRow("unusable contact %s", bad.constData())
            << QByteArray("[Tablet]\nContactAddress=" + bad + "\n") << QByteArray() << kDefaultSite
            << kDefaultContact << QByteArray();
}

// Values that would make a launch open something other than the game's web site.
const QList<QByteArray> kBadSites = {"file:///etc",
                                     "javascript:alert(1)",
                                     "https://",
                                     "https:///path",
                                     "https://a b.example",
                                     "https://game.example?x=",
                                     "https://user@game.example",
                                     "game.example",
                                     "ftp://game.example",
                                     "https://[",
                                     "https://[::1",
                                     "https://[::1]x",
                                     "https://[1::2::3]",
                                     "https://[1:2:3:4:5:6:7:8:9]",
                                     "https://[::g]",
                                     "https://game.example:99999",
                                     "https://game.example:0",
                                     "https://game.example:",
                                     "https://game.example:80x",
                                     "https://game.example:-1",
                                     "https://g\xE9me.example",
                                     "https://g\xC3\xA9me.example",
                                     "https://game..example",
                                     "https://-game.example",
                                     "https://game.example/mirror",
                                     "https://game.example#top",
                                     "https://game.example\\x",
                                     "https://game.example%2F"};

void FrontEndConfigTest::unusableSiteBaseIsReportedNotReplaced_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<bool>("inGameFolder"); // else beside the program, with none in the game folder
    // Rows are named after the value itself, so a failure shows which address was wrongly taken.
    for (const QByteArray& bad : kBadSites)
        QTest::addRow("%s", bad.constData()) << bad << true;
    // The rule is the same for the second file once the game folder has none: a bad value there
    // does not fall back to the built-in site.
    QTest::newRow("beside the program") << QByteArray("file:///etc") << false;
}

void FrontEndConfigTest::unusableSiteBaseIsReportedNotReplaced()
{
    QFETCH(QByteArray, site);
    QFETCH(bool, inGameFolder);
    GameFolder game;
    QTemporaryDir program;
    const QString programFile = QDir(program.path()).filePath(kIni);
    const QByteArray unusable = "[Tablet]\nSiteBase=" + site + "\n";
    QFile file(programFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(inGameFolder ? fullFile("prog") : unusable);
    file.close();
    if (inGameFolder)
        game.write(kIni, unusable);

    const gamefolder::FrontEndConfig config =
        gamefolder::LoadFrontEndConfig(game.dir(), program.path().toStdString());
    // An empty site base marks the refused value. Loading itself does not throw; the complaint
    // comes only when an address is asked for.
    QCOMPARE(QByteArray::fromStdString(config.siteBase), QByteArray());
    // Nothing can be asked of the site; the other keys are still read.
    QByteArray message;
    // If WebAddress did not throw, the message would stay empty and the comparison below would
    // fail, so no separate check is needed.
    try {
        gamefolder::WebAddress(config, gamefolder::web::kCounterText);
    } catch (const gamefolder::ConfigError& e) {
        message = e.what();
    }
    // The message must name the file that holds the bad value, with its full path, since either of
    // the two could be the one to correct.
    const QString named = inGameFolder ? game.file(kIni) : programFile;
    // Compared as bytes because some of the values are not plain ASCII, and a lone E9 byte is not
    // valid UTF-8. The site must appear exactly as it was in the file; only the path is converted.
    QCOMPARE(message, "The web site address SiteBase=" + site + " in \"" + named.toUtf8() +
                          "\" is not usable: it must be http:// or https:// and a host name or "
                          "address, with nothing after it but an optional :port");
    // The game folder's file holds nothing but SiteBase, so the contact comes from the program's
    // file. Refusing one key does not end the search for the others.
    if (inGameFolder)
        QCOMPARE(config.contactAddress, "prog@mail.example");
}

void FrontEndConfigTest::sources()
{
    QFETCH(QByteArray, inGameFolder);
    QFETCH(QByteArray, besideProgram);
    QFETCH(QByteArray, siteBase);
    QFETCH(QByteArray, contact);
    QFETCH(QByteArray, hash);

    GameFolder game;
    QTemporaryDir program;
    // An empty array writes no file, so the loader meets a missing file and not an empty one.
    if (!inGameFolder.isEmpty())
        game.write(kIni, inGameFolder);
    if (!besideProgram.isEmpty()) {
        QFile file(QDir(program.path()).filePath(kIni));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(besideProgram);
    }

    const gamefolder::FrontEndConfig config =
        gamefolder::LoadFrontEndConfig(game.dir(), program.path().toStdString());
    QCOMPARE(QByteArray::fromStdString(config.siteBase), siteBase);
    // Whatever is taken makes valid web addresses.
    const QUrl page(QString::fromStdString(config.siteBase) + "/kestravale/adventurers.html",
                    QUrl::StrictMode);
    // Strict mode makes QUrl reject a malformed address instead of repairing it. The host is
    // checked as well, because a URL can be valid without one.
    QVERIFY2(page.isValid() && !page.host().isEmpty(), qPrintable(page.errorString()));
    QCOMPARE(QByteArray::fromStdString(config.contactAddress), contact);
    QCOMPARE(QByteArray::fromStdString(config.browserPasswordHash), hash);
}

void FrontEndConfigTest::webAddressJoinsSiteBaseAndPath()
{
    GameFolder game;
    // The base ends in a slash and the path starts with one, yet the joined address must have a
    // single slash between them.
    game.write(kIni, "[Tablet]\r\nSiteBase=http://127.0.0.1:8642/\r\n");
    // The same folder serves as game folder and program folder, so the one ini file is all there
    // is to find.
    const auto config = gamefolder::LoadFrontEndConfig(game.dir(), game.path().toStdString());
    QCOMPARE(gamefolder::WebAddress(config, gamefolder::web::kCounterText),
             "http://127.0.0.1:8642/kestravale/szamlalo/szamlalo.txt");
    // This path does not begin with /kestravale: each path is taken from the root of the site, so
    // the base must not hold a folder of its own.
    QCOMPARE(gamefolder::WebAddress(config, gamefolder::web::kCalendarContents),
             "http://127.0.0.1:8642/orblendarium/tartalomjegyzek.html");
}

void FrontEndConfigTest::gameFolderFileFoundInOtherCase()
{
    GameFolder game;
    QTemporaryDir program;
    // Differs from kIni in case throughout, so on a case-sensitive file system opening the usual
    // name directly would miss it.
    game.write("azurecrypttablet.INI", "[Tablet]\r\nContactAddress=game@mail.example\r\n");
    const auto config = gamefolder::LoadFrontEndConfig(game.dir(), program.path().toStdString());
    // The program's folder is empty, so this contact can only have come from the game folder; had
    // the file been missed, the built-in address would be here.
    QCOMPARE(config.contactAddress, "game@mail.example");
}

QTEST_GUILESS_MAIN(FrontEndConfigTest)
#include "FrontEndConfigTest.moc"
