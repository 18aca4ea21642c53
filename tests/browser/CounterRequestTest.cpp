// The counter request against a real HTTP server on 127.0.0.1: what is sent, which
// answers count as success, what the player reads when one does not, and that the
// program stays painted but untouchable while it waits.
#include "FakeServices.h"
#include "HttpTestServer.h"
#include "platform/SystemServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

namespace {

// What one request came to. On failure the body is left empty, but an empty body alone proves
// nothing: a 204 gives one too, so tests tell success by the empty error.
struct Outcome {
    QByteArray body;
    QString error; // empty on success
};

// The error a failed request shows: the address asked, then why.
QString failed(const QByteArray& address, const QString& why)
{
    // The address has to be the same text that was passed to get, since the tests compare the
    // whole message, not just its ending.
    return "The visitor counter could not be read from " + QString::fromLatin1(address) + ": " +
           why;
}

// `text` as a gzip member (RFC 1952), made from zlib's own stream.
QByteArray gzipped(const QByteArray& text)
{
    // Besides the 4 bytes of length, the zlib stream has its own 2-byte header in front and a
    // 4-byte Adler-32 checksum behind. A gzip member wants neither, hence mid(6, size - 10) below:
    // 6 bytes off the front, 4 off the end.
    const QByteArray zlib = qCompress(text, 9); // 4 bytes of length, then the zlib stream
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : text) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and upset the upper 24 bits of the checksum.
        crc ^= quint8(c);
        // One bit at a time, lowest first. 0u - (crc & 1u) is all ones when the low bit is set and
        // zero when it is not, so the polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    // Gzip stores its trailing numbers lowest byte first whatever the machine's own order: a
    // length of 2, as for "41", becomes 02 00 00 00.
    const auto le32 = [](quint32 v) {
        const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(bytes, 4);
    };
    // The explicit 10 is needed because the header contains zero bytes, at the first of which a
    // plain C string would end. The trailer is the checksum and then the length of the unpacked
    // text, in that order.
    return QByteArray("\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\xFF", 10) +
           zlib.mid(6, zlib.size() - 10) + le32(crc) + le32(quint32(text.size()));
}

// Makes one blocking request with a client of its own and turns a thrown std::exception into the
// error text, so that tests can compare failures like ordinary values. An exception of another
// type would pass through and end the test.
Outcome get(const QByteArray& address, platform::HttpLimits limits = kTestHttpLimits)
{
    try {
        return {
            QByteArray::fromStdString(platform::MakeSystemHttp(limits)->Get(address.toStdString())),
            {}};
    } catch (const std::exception& e) {
        return {{}, QString::fromUtf8(e.what())};
    }
}

// A widget that counts how often it is painted.
class PaintCounter : public QWidget {
public:
    // Only the difference between two readings means anything, since showing the window already
    // causes paints.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class CounterRequestTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestIsOnePlainGet();
    void proxyOfTheApplicationIsNotUsed();
    void answers_data();
    void answers();
    void redirectIsNotFollowed();
    void refusedConnection();
    void serverThatNeverAnswers();
    void headThatNeverEnds();
    void floodOfHeadersEndsForGood_data();
    void floodOfHeadersEndsForGood();
    void compressedAnswerIsNotUnpacked();
    void answerWithNulByte();
    void overLongBody_data();
    void overLongBody();
    void windowsPaintButTakeNoInputWhileWaiting();
};

void CounterRequestTest::requestIsOnePlainGet()
{
    HttpTestServer server;
    server.answer("/kestravale/szamlalo/szamlalo.txt", {200, "OK", "41", {}, 0, false, false});
    const Outcome outcome = get(server.base() + "/kestravale/szamlalo/szamlalo.txt");
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.body, QByteArray("41"));

    QCOMPARE(server.requests.size(), 1);
    const TestRequest& request = server.requests.first();
    QCOMPARE(request.requestLine, QByteArray("GET /kestravale/szamlalo/szamlalo.txt HTTP/1.1"));
    QCOMPARE(request.header("Accept"), QByteArray("text/html, */*"));
    // Checked with contains, so the rest of the agent string may change without breaking the test.
    QVERIFY2(request.header("User-Agent").contains("azurecrypt-tablet"),
             request.header("User-Agent").constData());
    // The port belongs in the Host header because it is not HTTP's default, 80.
    QCOMPARE(request.header("Host"), "127.0.0.1:" + QByteArray::number(server.port()));
    QCOMPARE(request.header("Accept-Encoding"), QByteArray("identity"));
    for (const char* absent : {"Authorization", "Proxy-Authorization", "Cookie", "Upgrade"})
        QVERIFY2(request.header(absent).isEmpty(), absent);
}

void CounterRequestTest::proxyOfTheApplicationIsNotUsed()
{
    // A proxy set for the whole program (or found in the environment) that would refuse
    // everything: the counter still comes straight from the server.
    HttpTestServer server;
    server.answer("/c.txt", {200, "OK", "7", {}, 0, false, false});
    // Uses a port that refuses connections, so a request that went through this proxy would fail
    // instead of returning 7.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", HttpTestServer::refusingPort()));
    const Outcome outcome = get(server.base() + "/c.txt");
    // Reset before the comparisons: a failing QCOMPARE returns from the function at once, and the
    // refusing proxy would stay in force for the tests that follow.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.body, QByteArray("7"));
}

// The error column holds only the reason; the test puts the address in front through failed. An
// empty error marks a row that must succeed, and only for those rows is the body compared.
void CounterRequestTest::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    // The line end is expected back too: the request hands over the body as it came, without
    // trimming.
    QTest::newRow("200") << 200 << QByteArray("OK") << QByteArray("41\n") << QString();
    QTest::newRow("203 is a success")
        << 203 << QByteArray("Non-Authoritative Information") << QByteArray("41") << QString();
    QTest::newRow("204 empty") << 204 << QByteArray("No Content") << QByteArray() << QString();
    QTest::newRow("404") << 404 << QByteArray("Not Found") << QByteArray("<html>gone</html>")
                         << "HTTP/1.1 404 Not Found";
    // The server chooses the reason phrase, so it may look like markup. The message must carry it
    // unchanged, neither escaped nor cut.
    QTest::newRow("404 with markup in its reason")
        << 404 << QByteArray("<img src=\"/dev/zero\">") << QByteArray()
        << "HTTP/1.1 404 <img src=\"/dev/zero\">";
    QTest::newRow("401 asks for credentials")
        << 401 << QByteArray("Unauthorized") << QByteArray() << "HTTP/1.1 401 Unauthorized";
    // The body is a perfectly good number here, yet the status decides: the result must be an
    // error, not 41.
    QTest::newRow("500") << 500 << QByteArray("Internal Server Error") << QByteArray("41")
                         << "HTTP/1.1 500 Internal Server Error";
    QTest::newRow("304") << 304 << QByteArray("Not Modified") << QByteArray()
                         << "HTTP/1.1 304 Not Modified";
}

void CounterRequestTest::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    HttpTestServer server;
    TestAnswer answer{status, reason, body, {}, 0, false, false};
    // A 401 normally comes with a challenge, which invites a client to try again with credentials.
    // The request count at the end shows that this does not happen.
    if (status == 401)
        answer.headers.append(
            qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"counter\"")));
    server.answer("/c.txt", answer);
    const Outcome outcome = get(server.base() + "/c.txt");
    QCOMPARE(outcome.error, error.isEmpty() ? QString() : failed(server.base() + "/c.txt", error));
    if (error.isEmpty())
        QCOMPARE(outcome.body, body);
    QCOMPARE(server.requests.size(), 1); // no second try, with or without credentials
}

void CounterRequestTest::redirectIsNotFollowed()
{
    HttpTestServer server;
    const QByteArray target = server.base() + "/moved.txt";
    server.answer("/c.txt",
                  {301, "Moved Permanently", "", {{"Location", target}}, 0, false, false});
    // The target would answer properly, so a client that followed the redirect would return 41
    // without an error and fail the comparison below.
    server.answer("/moved.txt", {200, "OK", "41", {}, 0, false, false});
    const Outcome outcome = get(server.base() + "/c.txt");
    QCOMPARE(outcome.error, failed(server.base() + "/c.txt", "HTTP/1.1 301 Moved Permanently"));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().path(), QByteArray("/c.txt"));
}

void CounterRequestTest::refusedConnection()
{
    const QByteArray address =
        "http://127.0.0.1:" + QByteArray::number(HttpTestServer::refusingPort()) + "/c.txt";
    QCOMPARE(get(address).error, failed(address, "Connection refused"));
}

void CounterRequestTest::serverThatNeverAnswers()
{
    HttpTestServer server;
    server.answer("/c.txt", {200, "OK", "", {}, 0, true, false});
    // Held back for 5000, far beyond the 1.5 seconds allowed, whereas the 100 used further down
    // lies well within them. The time in the expected messages comes from kTestHttpLimits, so
    // changing those limits means changing the texts.
    server.answer("/slow.txt", {200, "OK", "41", {}, 5000, false, false});
    QCOMPARE(get(server.base() + "/c.txt").error,
             failed(server.base() + "/c.txt", "the answer did not arrive within 1.5 seconds"));
    QCOMPARE(get(server.base() + "/slow.txt").error,
             failed(server.base() + "/slow.txt", "the answer did not arrive within 1.5 seconds"));
    // The same server answering within the time is fine.
    server.answer("/c.txt", {200, "OK", "41", {}, 100, false, false});
    QCOMPARE(get(server.base() + "/c.txt").body, QByteArray("41"));
}

void CounterRequestTest::overLongBody_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("noLength");
    QTest::addColumn<bool>("taken");
    // The cap is inclusive: 4096 bytes pass and 4097 do not. With a length announced the excess
    // can be known from the headers; without one it shows only by counting the bytes as they
    // arrive, so both ways are tried.
    QTest::newRow("at the cap") << 4096 << false << true;
    QTest::newRow("one over, with its length") << 4097 << false << false;
    QTest::newRow("one over, without a length") << 4097 << true << false;
    QTest::newRow("a megabyte without a length") << (1 << 20) << true << false;
}

void CounterRequestTest::overLongBody()
{
    QFETCH(int, size);
    QFETCH(bool, noLength);
    QFETCH(bool, taken);
    HttpTestServer server;
    server.answer("/c.txt", {200, "OK", QByteArray(size, '1'), {}, 0, false, noLength});
    const Outcome outcome = get(server.base() + "/c.txt");
    if (taken) {
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.body.size(), size);
    } else {
        QCOMPARE(outcome.error,
                 failed(server.base() + "/c.txt",
                        "the answer is longer than 4096 bytes, too long for a visitor counter"));
    }
}

void CounterRequestTest::headThatNeverEnds()
{
    // Header lines keep coming, each well within the time-out: the time-out still counts
    // from the request, so the whole answer, head included, has that long.
    HttpTestServer server;
    server.drip("/c.txt", 50);
    // The 1000 ms transfer limit is what the message reports, and it must read "1 second" in the
    // singular, where 2000 ms gives "2 seconds" in the flood test.
    const platform::HttpLimits limits{std::chrono::milliseconds(3000),
                                      std::chrono::milliseconds(1000), 4096};
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = get(server.base() + "/c.txt", limits);
    const auto took = std::chrono::milliseconds(clock.elapsed());
    QCOMPARE(outcome.error,
             failed(server.base() + "/c.txt", "the answer did not arrive within 1 second"));
    QVERIFY(server.drippedLines > 0); // it was the head that was cut
    // A loose bound, 3000 + 1000 = 4000 ms, which leaves room for a slow machine but still fails
    // if every new header line restarted the clock.
    QVERIFY2(took < limits.connectTimeout + limits.transferTimeout,
             qPrintable(QString::number(took.count())));
}

void CounterRequestTest::floodOfHeadersEndsForGood_data()
{
    QTest::addColumn<int>("block"); // header lines sent at a time
    QTest::addColumn<double>("pause");
    QTest::addColumn<QString>("why");
    QTest::newRow("as fast as it can")
        << 100 << 0.0 << "the answer's status line and headers are longer than 65536 bytes";
    // One line at a time with a pause between them is too little to reach 65536 bytes in the 2
    // seconds allowed, so here time ends the request, while in the row above size does.
    QTest::newRow("a steady stream") << 1 << 0.02 << "the answer did not arrive within 2 seconds";
}

void CounterRequestTest::floodOfHeadersEndsForGood()
{
    // A server in a process of its own, so that what this process does once the request
    // has ended is the request's alone.
    QFETCH(int, block);
    QFETCH(double, pause);
    QFETCH(QString, why);
    QProcess server;
    server.start("python3", {AZC_FLOOD_SERVER, QString::number(block), QString::number(pause)});
    if (!server.waitForStarted(10000))
        QSKIP("python3 is needed for the flooding server");
    QVERIFY(server.waitForReadyRead(10000));
    // The server's first line of output is its port number. Without trimmed, the line end would
    // land in the middle of the address.
    const QByteArray address =
        "http://127.0.0.1:" + server.readLine().trimmed() + "/kestravale/szamlalo/szamlalo.txt";

    const platform::HttpLimits limits{std::chrono::milliseconds(3000),
                                      std::chrono::milliseconds(2000), 4096};
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = get(address, limits);
    const qint64 took = clock.elapsed();
    QCOMPARE(outcome.error, failed(address, why));
    // Allows 1.5 seconds on top of the 2000 ms transfer limit, for both rows.
    QVERIFY2(took < 3500, qPrintable(QString::number(took)));

    // The connection is closed: the server learns it at once.
    QByteArray said;
    QElapsedTimer wait;
    wait.start();
    // The output is collected in said, so the word is found even if it arrives in two pieces.
    // waitForReadyRead does not run this thread's event loop, so a close that get had left for
    // later would not happen during this wait.
    while (!said.contains("closed") && wait.elapsed() < 3000) {
        server.waitForReadyRead(100);
        said += server.readAll();
    }
    QVERIFY2(said.contains("closed"), said.constData());

    // Nothing goes on: no core stays busy, and memory does not grow.
    const auto cpuSeconds = [] {
        // RUSAGE_SELF adds up all threads of this process, so a worker thread left spinning would
        // show, while the flooding server, a separate process, is not counted.
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const auto residentKb = [] {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        // The line looks like "VmRSS:   12345 kB": dropping the 6 characters of the label and the
        // blanks leaves the number as the first word. Without such a line the result is 0.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return 0LL;
    };
    const double cpuBefore = cpuSeconds();
    const qint64 memoryBefore = residentKb();
    // qWait keeps the event loop running, so leftovers of the request, such as timers or sockets,
    // get their chance to run and be measured. The 0.3 s allowed below is 15 percent of one core
    // over these 2 seconds.
    QTest::qWait(2000);
    const double busy = cpuSeconds() - cpuBefore;
    QVERIFY2(busy < 0.3, qPrintable(QString("%1 s of CPU in 2 s after the request").arg(busy)));
    const qint64 grown = residentKb() - memoryBefore;
    QVERIFY2(grown < 8 * 1024, qPrintable(QString("memory grew by %1 KB").arg(grown)));
    // Stopped and waited for, so that the QProcess is not destroyed while its process still runs.
    // When a check above fails and returns early, the QProcess destructor does the killing.
    server.kill();
    server.waitForFinished();
}

void CounterRequestTest::compressedAnswerIsNotUnpacked()
{
    // 16 MB of digits packed into a few kilobytes: asked for uncompressed, a server that
    // sends it anyway is refused, and nothing is unpacked.
    HttpTestServer server;
    const QByteArray bomb = gzipped(QByteArray(16 << 20, '1'));
    // Deflate shrinks such a run about a thousandfold, to some 16 KB. That is still over the
    // 4096-byte cap, yet the error expected below names the compression, so the encoding must be
    // judged before the length.
    QVERIFY(bomb.size() < 4096 * 8);
    server.answer("/c.txt", {200, "OK", bomb, {{"Content-Encoding", "gzip"}}, 0, false, false});
    // A few dozen bytes at most, well under the cap both packed and unpacked, so only the encoding
    // can be the reason for refusing it.
    server.answer("/small.txt",
                  {200, "OK", gzipped("41"), {{"Content-Encoding", "gzip"}}, 0, false, false});
    for (const QByteArray path : {"/c.txt", "/small.txt"})
        QCOMPARE(get(server.base() + path).error,
                 failed(server.base() + path,
                        "the answer came compressed (gzip), which was not asked for"));
    QCOMPARE(server.requests.first().header("Accept-Encoding"), QByteArray("identity"));
}

void CounterRequestTest::answerWithNulByte()
{
    // Quoted in a message, the text would end at the NUL: "'4" of "4<NUL>1".
    HttpTestServer server;
    // Joined from pieces because a literal with the NUL inside would be cut off there when turned
    // into a QByteArray. The body is three bytes long.
    server.answer("/c.txt", {200, "OK", QByteArray("4") + '\0' + "1", {}, 0, false, false});
    QCOMPARE(get(server.base() + "/c.txt").error,
             failed(server.base() + "/c.txt", "the answer holds a NUL byte, so it is no text"));
}

void CounterRequestTest::windowsPaintButTakeNoInputWhileWaiting()
{
    HttpTestServer server;
    // The 600 ms delay leaves room for both timers, at 200 and 400 ms, and stays below the 1.5
    // second limit of get.
    server.answer("/c.txt", {200, "OK", "41", {}, 600, false, false});

    QWidget window;
    window.resize(200, 100);
    auto* painted = new PaintCounter;
    painted->setParent(&window);
    painted->setGeometry(0, 0, 100, 50);
    auto* button = new QPushButton("Exit", &window);
    button->setGeometry(100, 0, 100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);

    // While the request waits: ask for a repaint, click the button, look at the cursor.
    int paintsBefore = 0;
    Qt::CursorShape cursorWhileWaiting = Qt::ArrowCursor;
    // Set up before get is called, because get does not return until the answer is there. The
    // timers fire in time only if the event loop runs during that wait.
    QTimer::singleShot(200, &window, [&] {
        paintsBefore = painted->paints;
        // update only schedules a paint, which comes on a later turn of the event loop. That is
        // why the count is read by a second timer and not here.
        painted->update();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        if (const QCursor* cursor = QApplication::overrideCursor())
            cursorWhileWaiting = cursor->shape();
    });
    // If the second timer did not fire during the request, the -1 would remain, and the comparison
    // with paintsBefore, which is never below 0, would fail.
    int paintsDuring = -1;
    QTimer::singleShot(400, &window, [&] { paintsDuring = painted->paints; });

    const Outcome outcome = get(server.base() + "/c.txt");
    QCOMPARE(outcome.body, QByteArray("41"));
    QVERIFY2(paintsDuring > paintsBefore, "the window was not repainted while waiting");
    QCOMPARE(cursorWhileWaiting, Qt::WaitCursor);
    // overrideCursor returns null only when no override is left, so this also catches a wait
    // cursor that was set twice and restored once.
    QVERIFY(!QApplication::overrideCursor());
    // Input that had been put off rather than discarded would be delivered here, before the clicks
    // are counted.
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 0); // dropped, not delivered late

    // Afterwards the button works again.
    QTest::mouseClick(button, Qt::LeftButton);
    // The spy counts from its creation, so exactly 1 means that this click arrived and none of the
    // earlier ones did.
    QCOMPARE(clicks.count(), 1);
}

// With Qt Widgets in use this creates a QApplication, which the window and the override cursor
// need, and runs the private slots in the order they are declared.
QTEST_MAIN(CounterRequestTest)
#include "CounterRequestTest.moc"
