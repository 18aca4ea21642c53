// The demo web site as scripts/run serves it: the demo's static server, started here on
// a free port of 127.0.0.1, answers every page and picture the tablet asks for with its
// proper content type, and the tablet's own counter request reads a valid counter.
#include "HttpTestServer.h"
#include "platform/PasswordHash.h"
#include "rules/StrictInteger.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// Runs the demo site's server as a child process and asks it for pages over HTTP. initTestCase()
// starts it once for all tests, stores its address in m_base and returns when a connection
// succeeds; the tests build their URLs from m_base, and cleanupTestCase() ends the process. A skip
// or failure in initTestCase() keeps the other tests from running, including the password check,
// which needs no server.
const QString kGame = QStringLiteral(AZC_DEMO_GAME_DIR);
const QString kServer = QStringLiteral(AZC_DEMO_SITE_SERVER);

// The status stays 0 when no HTTP response came, so a comparison with 200 or 404 fails on a
// refused connection as well.
struct Answer {
    int status = 0;
    QByteArray type;
    QByteArray body;
};

// Makes an asynchronous request look like a plain call: a local event loop runs until the reply
// finishes or ten seconds pass. After a timeout the answer holds whatever had arrived by then.
Answer fetch(const QUrl& url)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                  reply->readAll()};
    // The manager is the reply's parent and goes away at the end of this function. Deleting the
    // reply first, after its data has been taken out, is fine because a child removes itself from
    // its parent.
    delete reply;
    return answer;
}

} // namespace

class DemoSiteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pagesAndPictures_data();
    void pagesAndPictures();
    void counterReadsAsTheTabletReadsIt();
    void noFolderListings();
    void demoPasswordOpensTheGate();

private:
    QProcess m_server;
    QByteArray m_base;
};

void DemoSiteTest::initTestCase()
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        QSKIP("python3, which serves the demo site, is not installed");
    const quint16 port = HttpTestServer::refusingPort();
    m_base = "http://127.0.0.1:" + QByteArray::number(port);
    // The server's error output goes straight to the test's own, so a Python traceback shows up in
    // the test log.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(python, {kServer, QDir(kGame).filePath("website"), QString::number(port)});
    QVERIFY(m_server.waitForStarted());
    // Up once it accepts a connection; bounded, and it must still be running.
    bool up = false;
    // A refused connection returns at once, so the wait for the process to finish is also the
    // pause between attempts: 100 attempts of about 100 ms give the server some ten seconds. If
    // the server exits meanwhile, the test fails right there instead of using up the attempts.
    for (int attempt = 0; attempt < 100 && !up; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        up = probe.waitForConnected(100);
        if (!up)
            QVERIFY(!m_server.waitForFinished(100));
    }
    QVERIFY2(up, "the demo site's server did not start");
}

void DemoSiteTest::cleanupTestCase()
{
    // Nothing is running when python3 was not found or the server did not start. Otherwise it gets
    // five seconds to end by itself before it is killed.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
}

void DemoSiteTest::pagesAndPictures_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("counter text") << QByteArray("/kestravale/szamlalo/szamlalo.txt")
                                  << QByteArray("text/plain");
    // The server is static, so a .php file has to be finished HTML already. The doctype check in
    // pagesAndPictures() fails if anything else comes first in the body.
    QTest::newRow("counter page") << QByteArray("/kestravale/szamlalo/hieroglyph.php")
                                  << QByteArray("text/html");
    QTest::newRow("stored-number picture")
        << QByteArray("/kestravale/hieroglifa.jpg") << QByteArray("image/jpeg");
    QTest::newRow("address field picture")
        << QByteArray("/kestravale/hieroglyph.jpg") << QByteArray("image/jpeg");
    QTest::newRow("gallery") << QByteArray("/kestravale/adventurers.html")
                             << QByteArray("text/html");
    QTest::newRow("calendar") << QByteArray("/orblendarium/tartalomjegyzek.html")
                              << QByteArray("text/html");
}

void DemoSiteTest::pagesAndPictures()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, type);
    const Answer answer = fetch(QUrl(QString::fromLatin1(m_base + path)));
    QCOMPARE(answer.status, 200);
    // Drops parameters, so "text/html; charset=utf-8" compares as "text/html".
    QCOMPARE(answer.type.split(';').first().trimmed(), type);
    QVERIFY(!answer.body.isEmpty());
    if (type == "image/jpeg")
        QVERIFY(!QImage::fromData(answer.body, "JPEG").isNull());
    if (type == "text/html")
        QVERIFY(answer.body.startsWith("<!DOCTYPE html>"));
}

void DemoSiteTest::counterReadsAsTheTabletReadsIt()
{
    // Goes through the platform's HTTP client and the strict number parser instead of fetch(), so
    // a body that a lenient reader would accept can still fail here.
    const std::string counter = platform::MakeSystemHttp()->Get(
        (m_base + "/kestravale/szamlalo/szamlalo.txt").toStdString());
    QVERIFY(rules::TryStrToInt(counter).has_value());
}

void DemoSiteTest::noFolderListings()
{
    // The folder does exist, since pagesAndPictures() gets files from it; a 404 here means that
    // the server declines to list it.
    QCOMPARE(fetch(QUrl(QString::fromLatin1(m_base + "/kestravale/"))).status, 404);
    QCOMPARE(fetch(QUrl(QString::fromLatin1(m_base + "/"))).status, 404);
}

void DemoSiteTest::demoPasswordOpensTheGate()
{
    // The README's password matches the hash the build put into the demo configuration.
    QFile file(QDir(kGame).filePath("AzureCryptTablet.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray hash;
    // If the key appears twice, the last line wins. Trimming removes the carriage return of a
    // Windows line ending, which would otherwise become part of the hash.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("BrowserPasswordHash="))
            hash = line.mid(int(strlen("BrowserPasswordHash="))).trimmed();
    // A missing key fails here, apart from a hash that is there but does not match.
    QVERIFY(!hash.isEmpty());
    QVERIFY(platform::PasswordMatches(QStringLiteral(AZC_DEMO_PASSWORD), hash.toStdString()));
}

QTEST_MAIN(DemoSiteTest)
#include "DemoSiteTest.moc"
