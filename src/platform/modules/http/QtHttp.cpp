// The HTTP module's request over Qt Network: a fresh manager for the one GET, no proxy, no
// cookies, no credentials, no redirects, no compression, HTTP/1.1, with time-outs and a
// size cap that the answer of a misbehaving server cannot get past.
//
// The steps, one function each: check the address, build the request, wait until it is
// sent, wait for the answer's head, judge the head, read the body within the cap, judge
// the body. The answer's time-out runs from the moment the request is out and covers the
// whole answer, head and body alike, however slowly a server drips it.
#include "QtHttp.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace platform::modules::http {

using platform::HttpLimits;

namespace {

const QByteArray kUserAgent =
    QByteArrayLiteral("azurecrypt-tablet/1.0 (Kestra Vale and the Azure Crypt)");

// The most of a server's reason phrase that an error message repeats.
constexpr qsizetype kMaxReasonLength = 200;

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

// Step 2: the request. The body is asked for as it is: a compressed answer could unpack
// to any size, and a counter is a few digits.
QNetworkRequest makeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("User-Agent", kUserAgent);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    return request;
}

// One GET in flight, and the waits on it. A wait runs the event loop (windows paint,
// input is dropped) until its condition holds or its deadline passes; every signal of
// the reply wakes it to look again.
class Exchange {
public:
    Exchange(const std::string& address, QNetworkReply& reply,
             const platform::HttpModule::Wait& wait)
        : m_address(address), m_reply(reply), m_wait(wait)
    {
        QObject::connect(&m_reply, &QNetworkReply::requestSent, &m_reply,
                         [this] { m_sent = true; });
    }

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
            QObject::connect(&m_reply, &QNetworkReply::requestSent, &loop, wake);
            QObject::connect(&m_reply, &QNetworkReply::metaDataChanged, &loop, wake);
            QObject::connect(&m_reply, &QNetworkReply::readyRead, &loop, wake);
            QObject::connect(&m_reply, &QNetworkReply::finished, &loop, wake);
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, wake);
            timer.start(std::chrono::milliseconds(deadline.remainingTime()));
            m_wait(loop);
            if (!woken) {
                // Only the program's end quits the loop otherwise.
                m_reply.abort();
                throw std::runtime_error("The request to " + m_address + " was cancelled");
            }
        }
        return true;
    }

    // Step 3: the request is out, within the connection's time.
    void waitUntilSent(std::chrono::milliseconds limit)
    {
        if (!waitUntil(QDeadlineTimer(limit), [this] { return m_sent || m_reply.isFinished(); }))
            fail(QStringLiteral("no connection to %1 within %2")
                     .arg(m_reply.url().host(), seconds(limit)));
    }

    // Step 4: the answer's status line and headers, within the answer's time.
    void waitForHead(const QDeadlineTimer& answer, std::chrono::milliseconds limit)
    {
        if (!waitUntil(answer, [this] { return hasHead() || m_reply.isFinished(); }))
            fail(QStringLiteral("the answer did not arrive within %1").arg(seconds(limit)));
        if (!hasHead())
            fail(m_reply.errorString());
    }

    // Step 5: only a 2xx answer counts, and only one that is not too long or compressed.
    void judgeHead(long long maxBodyBytes)
    {
        const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            const QByteArray reason =
                m_reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
            fail(QStringLiteral("HTTP/1.1 %1 %2").arg(status).arg(printable(reason)));
        }
        const QByteArray encoding = m_reply.rawHeader("Content-Encoding").trimmed();
        if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("the answer came compressed (%1), which was not asked for")
                     .arg(printable(encoding)));
        const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBodyBytes)
            tooLong(maxBodyBytes);
    }

    // Step 6: the body, within the cap and what is left of the answer's time.
    QByteArray readBody(const QDeadlineTimer& answer, std::chrono::milliseconds limit,
                        long long maxBodyBytes)
    {
        QByteArray body;
        const bool whole = waitUntil(answer, [&] {
            body += m_reply.readAll();
            return body.size() > maxBodyBytes || m_reply.isFinished();
        });
        if (body.size() > maxBodyBytes)
            tooLong(maxBodyBytes);
        if (!whole)
            fail(QStringLiteral("the answer did not arrive within %1").arg(seconds(limit)));
        body += m_reply.readAll();
        if (body.size() > maxBodyBytes)
            tooLong(maxBodyBytes);
        if (m_reply.error() != QNetworkReply::NoError)
            fail(m_reply.errorString());
        return body;
    }

    [[noreturn]] void fail(const QString& why)
    {
        m_reply.abort();
        throw failure(m_address, why);
    }

private:
    bool hasHead() const
    {
        return m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    }

    [[noreturn]] void tooLong(long long maxBodyBytes)
    {
        fail(QStringLiteral("the answer is longer than %1 bytes, too long for a visitor counter")
                 .arg(maxBodyBytes));
    }

    const std::string& m_address;
    QNetworkReply& m_reply;
    const platform::HttpModule::Wait& m_wait;
    bool m_sent = false;
};

// Step 7: a counter is text; a NUL byte would also cut every message that quotes it.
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
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // No credentials are ever given: a server that asks gets its 401 back as a failure.
    std::unique_ptr<QNetworkReply> reply(manager.get(makeRequest(url)));
    // Qt keeps no more of the body than this in memory before it is taken.
    reply->setReadBufferSize(limits.maxBodyBytes + 1);

    Exchange exchange(address, *reply, m_wait);
    exchange.waitUntilSent(limits.connectTimeout);
    const QDeadlineTimer answer(limits.transferTimeout);
    exchange.waitForHead(answer, limits.transferTimeout);
    exchange.judgeHead(limits.maxBodyBytes);
    const QByteArray body = exchange.readBody(answer, limits.transferTimeout, limits.maxBodyBytes);
    judgeBody(address, body);
    return body.toStdString();
}

} // namespace platform::modules::http
