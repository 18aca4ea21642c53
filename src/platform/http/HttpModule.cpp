// The HTTP module: the counter request over Qt Network, loaded by the program the first
// time it asks the web site. A fresh manager for the one GET, no proxy, no cookies, no
// credentials, no redirects, HTTP/1.1, with time-outs and a size cap that the answer of a
// misbehaving server cannot get past.
#include "platform/HttpModule.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

const QByteArray kUserAgent =
    QByteArrayLiteral("azurecrypt-tablet/1.0 (Kestra Vale and the Azure Crypt)");

QNetworkRequest makeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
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

// Blocks the caller in `wait`, which runs the local loop until the reply finishes. The handlers
// only record what happened in the locals; the outcome is judged after the loop, and everything
// but a 2xx answer within the limits is thrown as std::runtime_error.
std::string Get(const std::string& address, const platform::HttpLimits& limits,
                const std::function<void(QEventLoop&)>& wait)
{
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw std::runtime_error("The address \"" + address + "\" is not a web address");

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The manager is the reply's parent. Declared after it, the reply is deleted first and leaves
    // its parent, so it is not deleted twice.
    std::unique_ptr<QNetworkReply> reply(manager.get(makeRequest(url)));

    QByteArray body;
    bool tooLong = false;
    QString timedOut;
    bool sent = false;
    const QString host = url.host();
    QTimer deadline;
    deadline.setSingleShot(true);
    // The context object of the handlers below. It is destroyed before the reply and the locals
    // they capture, which disconnects them in time.
    QEventLoop loop;

    // The reason is stored before abort(), because abort() makes the reply finish with a mere
    // "cancelled" error.
    const auto giveUp = [&](const QString& why) {
        timedOut = why;
        reply->abort();
    };
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        // Until the request is out, the time-out is the connection's.
        if (sent)
            giveUp(QStringLiteral("Reading the answer from %1 timed out").arg(host));
        else
            giveUp(QStringLiteral("Connecting to %1 timed out").arg(host));
    });
    // Restarts the one timer for the second phase. Qt may emit this again when it resends a
    // request; `sent` keeps a resend from extending the deadline, which covers the whole answer
    // and not each pause in it.
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &loop, [&] {
        if (!sent) {
            sent = true;
            deadline.start(limits.transferTimeout);
        }
    });
    // With a cap of 1000 bytes, a body of 1000 passes and one of 1001 is refused. The flag is set
    // before abort() so that signals raised by it do not abort again.
    const auto takeBody = [&] {
        body += reply->readAll();
        if (body.size() > limits.maxBodyBytes && !tooLong) {
            tooLong = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, takeBody);
    // Refuses by the declared length before the body is read in; an answer without one is left to
    // takeBody.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBodyBytes && !tooLong) {
            tooLong = true;
            reply->abort();
        }
    });
    // No credentials are ever given: a server that asks gets its 401 back as a failure.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(limits.connectTimeout);
    // A reply that has already finished would not quit the loop again.
    if (!reply->isFinished())
        wait(loop);
    deadline.stop();
    if (!reply->isFinished()) {
        // Only the program's end quits the loop early.
        reply->abort();
        throw std::runtime_error("The request to " + host.toStdString() + " was cancelled");
    }
    // Collects what arrived after the last readyRead. This can still pass the cap, so tooLong is
    // tested afterwards.
    if (!tooLong)
        takeBody();

    // Both of the program's own aborts are reported before reply->error(), which would only call
    // them cancelled.
    if (tooLong)
        throw std::runtime_error("The answer from " + host.toStdString() + " is longer than " +
                                 std::to_string(limits.maxBodyBytes) +
                                 " bytes, too long for a visitor counter");
    if (!timedOut.isEmpty())
        throw std::runtime_error(timedOut.toStdString());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Redirects are not followed, so a 302 fails here too. Without a status, no HTTP answer came
    // and the network error below tells why.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        const QByteArray reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        throw std::runtime_error("HTTP/1.1 " + std::to_string(status.toInt()) + " " +
                                 reason.toStdString());
    }
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(reply->errorString().toStdString());
    return body.toStdString();
}

} // namespace

class HttpModulePlugin : public QObject, public platform::HttpModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AZC_HTTP_MODULE_IID)
    Q_INTERFACES(platform::HttpModule)
public:
    std::string Get(const std::string& address, const platform::HttpLimits& limits,
                    const std::function<void(QEventLoop&)>& wait) override
    {
        // The :: is needed: a plain Get would name this method and recurse without end.
        return ::Get(address, limits, wait);
    }
};

#include "HttpModule.moc"
