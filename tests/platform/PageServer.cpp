/*
 * Answers HTTP requests from an in-memory table of pages, and closes the connection after one
 * answer. Bytes gather per socket in m_received until a blank line ends the request header;
 * answer() then drops them, notes the path and sends the page, or a 404. It all hangs on socket
 * signals, so a test must let its event loop run while the client waits.
 */
#include "PageServer.h"

#include <QTcpSocket>

PageServer::PageServer()
{
    // With no port named, the system picks a free one; url() reads it back.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the test server cannot listen on 127.0.0.1: %s",
               qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_received.remove(socket);
                // Deleted later, since the socket is still emitting this signal.
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

void PageServer::addPage(const QString& path, const QByteArray& contentType, const QByteArray& body)
{
    m_pages.insert(path, {contentType, body});
}

QUrl PageServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void PageServer::answer(QTcpSocket* socket)
{
    QByteArray& received = m_received[socket];
    received += socket->readAll();
    // A GET is complete once its header has ended; it has no body.
    if (!received.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    m_received.remove(socket);
    // value(1) is empty for a line of one word, where an index would be out of range.
    const QString path =
        requestLine.value(1).isEmpty() ? QString() : QString::fromLatin1(requestLine[1]);
    m_requests << path;

    QByteArray answer;
    if (auto page = m_pages.constFind(path); page != m_pages.constEnd()) {
        answer = "HTTP/1.1 200 OK\r\nContent-Type: " + page->contentType +
                 "\r\nContent-Length: " + QByteArray::number(page->body.size()) +
                 "\r\nConnection: close\r\n\r\n" + page->body;
    } else {
        answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    socket->write(answer);
    socket->disconnectFromHost();
}
