/*
 * Takes loopback connections, gathers each socket's bytes up to the blank line that ends a request
 * head, records the request and answers by its path. A path set to drip wins over an answer set
 * for the same path. All of this runs from Qt's event loop, so a test that blocks the server's
 * thread gets no answer.
 */
#include "HttpTestServer.h"

#include <QTcpSocket>
#include <QTimer>

QByteArray TestRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QByteArray TestRequest::path() const
{
    const QList<QByteArray> parts = requestLine.split(' ');
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1", query included; a line without exactly three parts
    // gives an empty path.
    return parts.size() == 3 ? parts[1] : QByteArray();
}

HttpTestServer::HttpTestServer()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::take);
}

HttpTestServer::~HttpTestServer()
{
    // Deleting a socket also frees its receive buffer through the destroyed handler, which needs
    // this object as a live context.
    for (QTcpSocket* socket : m_sockets) {
        socket->abort();
        delete socket;
    }
}

QByteArray HttpTestServer::base() const
{
    return "http://127.0.0.1:" + QByteArray::number(port());
}

quint16 HttpTestServer::refusingPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    // Closing frees the number again, so connections are refused as long as nothing else takes
    // that port.
    probe.close();
    return port;
}

void HttpTestServer::take()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // A pending socket starts as a child of the QTcpServer; detached, it is freed through
        // m_sockets alone.
        socket->setParent(nullptr);
        m_sockets.append(socket);
        auto* received = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, this, [received] { delete received; });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            // A head may arrive in several pieces, so nothing is parsed until its end is there.
            const qsizetype end = received->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            TestRequest request;
            const QList<QByteArray> lines = received->left(end).split('\n');
            request.requestLine = lines.value(0).trimmed();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                // Only the first colon splits, so "Host: a:80" gives "Host" and "a:80".
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.append(
                        {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
            }
            // Without this, the next bytes on the socket would find the same head and record the
            // request twice.
            received->clear();
            requests.append(request);
            if (m_drips.contains(request.path())) {
                startDrip(socket, m_drips.value(request.path()));
                return;
            }
            const TestAnswer answer = m_answers.value(
                request.path(), TestAnswer{404, "Not Found", "no such page", {}, 0, false, false});
            if (answer.never)
                return;
            // With the socket as context, the delayed reply is dropped if the socket is destroyed
            // first.
            if (answer.delayMs > 0)
                QTimer::singleShot(answer.delayMs, socket,
                                   [this, socket, answer] { reply(socket, answer); });
            else
                reply(socket, answer);
        });
    }
}

void HttpTestServer::reply(QTcpSocket* socket, const TestAnswer& answer)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
    head += "Connection: close\r\n";
    if (!answer.noLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    socket->write(head + "\r\n" + answer.body);
    // Pending bytes are still sent before the connection closes; without a Content-Length, the
    // close marks the end of the body.
    socket->disconnectFromHost();
}

void HttpTestServer::startDrip(QTcpSocket* socket, int intervalMs)
{
    socket->write("HTTP/1.1 200 OK\r\n");
    // As a child of the socket, the timer cannot outlive it.
    auto* drip = new QTimer(socket);
    QObject::connect(drip, &QTimer::timeout, socket, [this, socket, drip] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            drip->stop();
            return;
        }
        socket->write("X-Drip-" + QByteArray::number(++drippedLines) + ": still coming\r\n");
    });
    drip->start(intervalMs);
}
