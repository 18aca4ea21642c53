// The HTTP module's request: one GET over a socket of the calling thread, HTTP/1.1, no
// proxy, no cookies, no credentials, no redirects, no compression, with time-outs and caps
// that the answer of a misbehaving server cannot get past.
//
// Qt's QNetworkAccessManager is not used: it parses answers on a thread of its own, which a
// server that floods header lines keeps busy; aborting the reply then neither closes the
// connection nor stops that thread, and the manager's end waits seconds for it before
// leaving it running. Here the connection is a plain socket of the waiting thread, read only
// as far as the request needs, and closed at once when the request ends, however it ends.
//
// The steps, one function each: check the address, connect and send, wait for the
// answer's head, judge the head, read the body within the cap, judge the body. The answer's
// time-out runs from the moment the request is out and covers the whole answer, head and
// body alike, however slowly a server drips it; the head is also capped in size, so a
// flood of header lines ends long before that.
#include "QtHttp.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::modules::http {

using platform::HttpLimits;

namespace {

const QByteArray kUserAgent =
    QByteArrayLiteral("azurecrypt-tablet/1.0 (Kestra Vale and the Azure Crypt)");

// The most of a server's reason phrase that an error message repeats.
constexpr qsizetype kMaxReasonLength = 200;
// The most an answer's status line and headers may take; a counter's need a few hundred.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// What the socket keeps unread at most: it stops taking data from the system beyond it.
constexpr qint64 kSocketBuffer = 16 * 1024;

// Every failure names the address that was asked, so the player can see where it went.
std::runtime_error failure(const std::string& address, const QString& why)
{
    return std::runtime_error("The visitor counter could not be read from " + address + ": " +
                              why.toStdString());
}

QString seconds(std::chrono::milliseconds time)
{
    const auto ms = time.count();
    if (ms == 1000)
        return QStringLiteral("1 second");
    if (ms % 1000 == 0)
        return QStringLiteral("%1 seconds").arg(ms / 1000);
    return QStringLiteral("%1 seconds").arg(double(ms) / 1000.0, 0, 'f', 1);
}

// Text from the server as it may be shown: printable, and not endless.
QString printable(const QByteArray& text)
{
    QString shown = QString::fromLatin1(text.left(kMaxReasonLength));
    for (QChar& c : shown)
        if (!c.isPrint())
            c = QLatin1Char('?');
    if (text.size() > kMaxReasonLength)
        shown += QStringLiteral("...");
    return shown;
}

// Step 1: only an http or https address of a host is asked.
QUrl checkedUrl(const std::string& address)
{
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw std::runtime_error("The address \"" + address + "\" is not a web address");
    return url;
}

bool isHttps(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// The request's bytes. The body is asked for as it is: a compressed answer could unpack to
// any size, and a counter is a few digits.
QByteArray requestFor(const QUrl& url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nAccept: text/html, */*\r\nAccept-Encoding: identity\r\nUser-Agent: " + kUserAgent +
           "\r\nConnection: close\r\n\r\n";
}

// An answer's status line and headers.
struct Head {
    int status = 0;
    QByteArray reason;
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const char* name) const
    {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    bool has(const char* name) const
    {
        for (const auto& pair : headers)
            if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

// A head from its text (without the blank line that ends it); nothing when it is no HTTP
// answer's.
std::optional<Head> parseHead(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    const QByteArray& status = lines.value(0);
    if (!status.startsWith("HTTP/1.") || status.size() < 12 || status[8] != ' ')
        return std::nullopt;
    bool ok = false;
    Head head;
    head.status = status.mid(9, 3).toInt(&ok);
    if (!ok || (status.size() > 12 && status[12] != ' '))
        return std::nullopt;
    head.reason = status.mid(13);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            return std::nullopt;
        head.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    return head;
}

// One GET in flight, and the waits on it. A wait runs the event loop (windows paint,
// input is dropped) until its condition holds or its deadline passes; every signal of the
// socket wakes it to look again. The socket is closed when the exchange goes.
class Exchange {
public:
    Exchange(const std::string& address, const QUrl& url, const platform::HttpModule::Wait& wait)
        : m_address(address), m_wait(wait)
    {
        if (isHttps(url))
            m_socket = std::make_unique<QSslSocket>();
        else
            m_socket = std::make_unique<QTcpSocket>();
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->setReadBufferSize(kSocketBuffer);
        QObject::connect(m_socket.get(), &QAbstractSocket::errorOccurred, m_socket.get(),
                         [this](QAbstractSocket::SocketError error) {
                             if (error == QAbstractSocket::RemoteHostClosedError)
                                 m_closed = true;
                             else if (m_error.isEmpty())
                                 m_error = m_socket->errorString();
                         });
        QObject::connect(m_socket.get(), &QAbstractSocket::disconnected, m_socket.get(),
                         [this] { m_closed = true; });
    }

    ~Exchange() { m_socket->abort(); }

    // False when the deadline passed first.
    bool waitUntil(const QDeadlineTimer& deadline, const std::function<bool()>& done)
    {
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QEventLoop loop;
            bool woken = false;
            const auto wake = [&] {
                woken = true;
                loop.quit();
            };
            QAbstractSocket* socket = m_socket.get();
            QObject::connect(socket, &QAbstractSocket::connected, &loop, wake);
            QObject::connect(socket, &QAbstractSocket::disconnected, &loop, wake);
            QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, wake);
            QObject::connect(socket, &QIODevice::readyRead, &loop, wake);
            QObject::connect(socket, &QIODevice::bytesWritten, &loop, wake);
            if (auto* secure = qobject_cast<QSslSocket*>(socket))
                QObject::connect(secure, &QSslSocket::encrypted, &loop, wake);
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, wake);
            timer.start(std::chrono::milliseconds(deadline.remainingTime()));
            m_wait(loop);
            if (!woken) {
                // Only the program's end quits the loop otherwise.
                m_socket->abort();
                throw std::runtime_error("The request to " + m_address + " was cancelled");
            }
        }
        return true;
    }

    // Step 2: connected, and the request written out, within the connection's time.
    void send(const QUrl& url, std::chrono::milliseconds limit)
    {
        const quint16 port = quint16(url.port(isHttps(url) ? 443 : 80));
        auto* secure = qobject_cast<QSslSocket*>(m_socket.get());
        if (secure) {
            if (!QSslSocket::supportsSsl())
                fail(QStringLiteral("secure connections (https) are not available on this "
                                    "system"));
            secure->connectToHostEncrypted(url.host(), port);
        } else {
            m_socket->connectToHost(url.host(), port);
        }
        const auto ready = [&] {
            return secure ? secure->isEncrypted()
                          : m_socket->state() == QAbstractSocket::ConnectedState;
        };
        const QByteArray request = requestFor(url);
        bool written = false;
        const bool sent = waitUntil(QDeadlineTimer(limit), [&] {
            if (!m_error.isEmpty() || m_closed)
                return true;
            if (!ready())
                return false;
            if (!written) {
                m_socket->write(request);
                written = true;
            }
            return m_socket->bytesToWrite() == 0;
        });
        if (!m_error.isEmpty())
            fail(m_error);
        if (m_closed)
            fail(QStringLiteral("the connection was closed before the request was sent"));
        if (!sent)
            fail(QStringLiteral("no connection to %1 within %2").arg(url.host(), seconds(limit)));
    }

    // Step 3: the answer's status line and headers, within the answer's time; interim
    // answers (1xx) are passed over.
    Head readHead(const QDeadlineTimer& answer, std::chrono::milliseconds limit)
    {
        for (;;) {
            qsizetype end = -1;
            const bool arrived = waitUntil(answer, [&] {
                take(kMaxHeadBytes + 4 - m_buffer.size());
                end = m_buffer.indexOf("\r\n\r\n");
                return end >= 0 || m_buffer.size() > kMaxHeadBytes || m_closed ||
                       !m_error.isEmpty();
            });
            if (end < 0 || end > kMaxHeadBytes) {
                if (m_buffer.size() > kMaxHeadBytes)
                    fail(QStringLiteral("the answer's status line and headers are longer than "
                                        "%1 bytes")
                             .arg(kMaxHeadBytes));
                if (!m_error.isEmpty())
                    fail(m_error);
                if (m_closed)
                    fail(QStringLiteral("the connection was closed before the answer was "
                                        "complete"));
                if (!arrived)
                    fail(QStringLiteral("the answer did not arrive within %1").arg(seconds(limit)));
            }
            const std::optional<Head> head = parseHead(m_buffer.left(end));
            m_buffer.remove(0, end + 4);
            if (!head)
                fail(QStringLiteral("the answer is not an HTTP answer"));
            if (head->status >= 200 || head->status < 100)
                return *head;
        }
    }

    // Step 4: only a 2xx answer counts, and only one that is not too long or compressed.
    void judgeHead(const Head& head, long long maxBodyBytes)
    {
        if (head.status < 200 || head.status > 299)
            fail(QStringLiteral("HTTP/1.1 %1 %2").arg(head.status).arg(printable(head.reason)));
        const QByteArray encoding = head.header("Content-Encoding");
        if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("the answer came compressed (%1), which was not asked for")
                     .arg(printable(encoding)));
        if (head.has("Content-Length")) {
            bool ok = false;
            const qlonglong length = head.header("Content-Length").toLongLong(&ok);
            if (!ok || length < 0)
                fail(QStringLiteral("the answer's length is not a number"));
            if (length > maxBodyBytes)
                tooLong(maxBodyBytes);
        }
    }

    // Step 5: the body, within the cap and what is left of the answer's time: as long as
    // its length says, in chunks, or up to the end of the connection.
    QByteArray readBody(const Head& head, const QDeadlineTimer& answer,
                        std::chrono::milliseconds limit, long long maxBodyBytes)
    {
        if (head.status == 204)
            return {};
        const bool chunked =
            head.header("Transfer-Encoding").toLower().split(',').last().trimmed() == "chunked";
        if (chunked)
            return readChunks(answer, limit, maxBodyBytes);
        const bool counted = head.has("Content-Length");
        const qlonglong length = counted ? head.header("Content-Length").toLongLong() : -1;
        const bool whole = waitUntil(answer, [&] {
            take(maxBodyBytes + 1 - m_buffer.size());
            return m_buffer.size() > maxBodyBytes || (counted && m_buffer.size() >= length) ||
                   m_closed || !m_error.isEmpty();
        });
        if (m_buffer.size() > maxBodyBytes && !(counted && length <= maxBodyBytes))
            tooLong(maxBodyBytes);
        if (counted && m_buffer.size() >= length)
            return m_buffer.left(length);
        if (!whole)
            fail(QStringLiteral("the answer did not arrive within %1").arg(seconds(limit)));
        if (!m_error.isEmpty())
            fail(m_error);
        if (counted)
            fail(QStringLiteral("the connection was closed before the answer was complete"));
        return m_buffer;
    }

    [[noreturn]] void fail(const QString& why)
    {
        m_socket->abort();
        throw failure(m_address, why);
    }

private:
    // Moves up to `most` bytes that have arrived into the buffer.
    void take(qint64 most)
    {
        if (most > 0)
            m_buffer += m_socket->read(most);
    }

    QByteArray readChunks(const QDeadlineTimer& answer, std::chrono::milliseconds limit,
                          long long maxBodyBytes)
    {
        QByteArray body;
        for (;;) {
            // The chunk's size line (extensions after a ';' are ignored).
            qsizetype end = -1;
            if (!waitUntil(answer, [&] {
                    take(1024 - m_buffer.size());
                    end = m_buffer.indexOf("\r\n");
                    return end >= 0 || m_buffer.size() >= 1024 || m_closed ||
                           !m_error.isEmpty();
                }))
                fail(QStringLiteral("the answer did not arrive within %1").arg(seconds(limit)));
            if (end < 0)
                fail(QStringLiteral("the answer's chunks are damaged"));
            bool ok = false;
            const qlonglong size = m_buffer.left(end).split(';').first().trimmed().toLongLong(&ok, 16);
            m_buffer.remove(0, end + 2);
            if (!ok || size < 0)
                fail(QStringLiteral("the answer's chunks are damaged"));
            if (body.size() + size > maxBodyBytes)
                tooLong(maxBodyBytes);
            if (size == 0)
                return body; // trailers, if any, are not needed
            if (!waitUntil(answer, [&] {
                    take(size + 2 - m_buffer.size());
                    return m_buffer.size() >= size + 2 || m_closed || !m_error.isEmpty();
                }))
                fail(QStringLiteral("the answer did not arrive within %1").arg(seconds(limit)));
            if (m_buffer.size() < size + 2)
                fail(QStringLiteral("the connection was closed before the answer was complete"));
            body += m_buffer.left(size);
            m_buffer.remove(0, size + 2);
        }
    }

    [[noreturn]] void tooLong(long long maxBodyBytes)
    {
        fail(QStringLiteral("the answer is longer than %1 bytes, too long for a visitor counter")
                 .arg(maxBodyBytes));
    }

    const std::string& m_address;
    const platform::HttpModule::Wait& m_wait;
    std::unique_ptr<QAbstractSocket> m_socket;
    QByteArray m_buffer; // arrived and not yet used
    QString m_error;     // the socket's own description of its failure
    bool m_closed = false;
};

// Step 6: a counter is text; a NUL byte would also cut every message that quotes it.
void judgeBody(const std::string& address, const QByteArray& body)
{
    if (body.contains('\0'))
        throw failure(address, QStringLiteral("the answer holds a NUL byte, so it is no text"));
}

} // namespace

std::string QtHttp::Get(const std::string& address)
{
    const HttpLimits& limits = m_limits;
    const QUrl url = checkedUrl(address);
    Exchange exchange(address, url, m_wait);
    exchange.send(url, limits.connectTimeout);
    const QDeadlineTimer answer(limits.transferTimeout);
    const Head head = exchange.readHead(answer, limits.transferTimeout);
    exchange.judgeHead(head, limits.maxBodyBytes);
    const QByteArray body =
        exchange.readBody(head, answer, limits.transferTimeout, limits.maxBodyBytes);
    judgeBody(address, body);
    return body.toStdString();
}

} // namespace platform::modules::http
