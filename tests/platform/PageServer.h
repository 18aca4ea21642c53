// A small static HTTP server on 127.0.0.1 for tests that point a real client at real
// pages. It answers in the test's own event loop, one answer per connection.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class PageServer : public QObject {
public:
    PageServer();

    // Serves `body` with `contentType` at `path` ("/page.html").
    void addPage(const QString& path, const QByteArray& contentType, const QByteArray& body);
    // The address of `path` on this server.
    QUrl url(const QString& path) const;
    // The paths asked for so far, in order.
    const QStringList& requests() const { return m_requests; }

private:
    void answer(class QTcpSocket* socket);

    struct Page {
        QByteArray contentType;
        QByteArray body;
    };
    QTcpServer m_server;
    QMap<QString, Page> m_pages;
    QHash<class QTcpSocket*, QByteArray> m_received;
    QStringList m_requests;
};
