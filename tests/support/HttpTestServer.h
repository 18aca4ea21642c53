// A real HTTP server on 127.0.0.1 for tests, on a port of its own. Each path answers as
// the test says: any status, headers and body, after a delay, or never at all. It
// records every request it receives, and closes every connection when it goes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

struct TestAnswer {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    // Accepts the connection and reads the request, but never answers.
    bool never = false;
    // Sends no Content-Length: the body ends when the connection closes.
    bool noLength = false;
};

struct TestRequest {
    QByteArray requestLine; // "GET /path HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers;
    // The value of the first header of that name (any letter case), or empty.
    QByteArray header(const QByteArray& name) const;
    QByteArray path() const;
};

class HttpTestServer : public QObject {
public:
    HttpTestServer();
    ~HttpTestServer() override;

    // "http://127.0.0.1:<port>"
    QByteArray base() const;
    quint16 port() const { return m_server.serverPort(); }

    // How `path` answers; paths not set answer 404.
    void answer(const QByteArray& path, const TestAnswer& answer) { m_answers[path] = answer; }
    // `path` answers with a status line, then one more header line every `intervalMs`,
    // never ending its head.
    void drip(const QByteArray& path, int intervalMs) { m_drips[path] = intervalMs; }

    QList<TestRequest> requests;
    // Header lines sent so far by the paths that drip.
    int drippedLines = 0;

    // A port on 127.0.0.1 where nothing listens: a connection there is refused.
    static quint16 refusingPort();

private:
    void take();
    void reply(QTcpSocket* socket, const TestAnswer& answer);
    void startDrip(QTcpSocket* socket, int intervalMs);

    QTcpServer m_server;
    QHash<QByteArray, TestAnswer> m_answers;
    QHash<QByteArray, int> m_drips;
    QList<QTcpSocket*> m_sockets;
};
