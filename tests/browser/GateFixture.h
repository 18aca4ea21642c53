// The password window linked to a tablet over a real temporary game folder, with the
// game's web site served from 127.0.0.1 by the test and a recording browser. The
// configuration in the game folder names that site and the hash of kPassword.
#pragma once

#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"
#include "HttpTestServer.h"
#include "app/Program.h"
#include "platform/PasswordHash.h"
#include "browser/PasswordWindow.h"
#include "kit/Handler.h"
#include "settings/Settings.h"
#include "tablet/TabletWindow.h"
#include "tablet/WebPageScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

inline const QString kPassword = QStringLiteral("20240917");
inline const QByteArray kCounterPath = "/kestravale/szamlalo/szamlalo.txt";

// Made once: a check of a real hash costs tens of milliseconds.
inline QByteArray TestPasswordHash()
{
    static const QByteArray hash = platform::MakePasswordHash(kPassword, 1000).toLatin1();
    return hash;
}

struct Gate {
    GameFolder game;
    HttpTestServer server;
    // The configured site base.
    const QByteArray site;
    FakeServices fakes;
    std::unique_ptr<app::Program> program;
    tablet::TabletWindow* tabletWindow = nullptr;
    browser::PasswordWindow* passwordWindow = nullptr;

    // The configuration names `passwordHash` and a site base: the test server's, or the one
    // `siteBase` chooses once the server is up. It is written before the program starts,
    // which reads it once.
    explicit Gate(const QByteArray& passwordHash = TestPasswordHash(),
                  const std::function<QByteArray(const HttpTestServer&)>& siteBase = {})
        : site(siteBase ? siteBase(server) : server.base())
    {
        game.write("AzureCryptTablet.ini", "[Tablet]\r\nSiteBase=" + site +
                                               "\r\nBrowserPasswordHash=" + passwordHash + "\r\n");
        program = std::make_unique<app::Program>(fakes.services, game.dir());
        tabletWindow = program->tablet();
        passwordWindow = program->passwordWindow();
    }

    ~Gate() { passwordWindow->hide(); }

    void serveCounter(const QByteArray& body)
    {
        server.answer(kCounterPath, {200, "OK", body, {}, 0, false, false});
    }

    QString address(const char* path) const { return QString::fromLatin1(server.base() + path); }

    // The password window as the web icon opens it, without the modal loop a test
    // cannot step through.
    void open() const
    {
        passwordWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(passwordWindow));
    }

    QLineEdit* passwordEdit() const
    {
        return FindControl<QLineEdit>(*passwordWindow, "passwordEdit");
    }
    QPushButton* exitButton() const
    {
        return FindControl<QPushButton>(*passwordWindow, "exitButton");
    }

    void type(const QString& text) const { QTest::keyClicks(passwordEdit(), text); }

    QString storedNumber() const
    {
        return QString::fromStdString(settings::ReadSetting(game.dir(), settings::kVisitorNumber));
    }

    // The tablet's web page screen, and its controls by object name.
    tablet::WebPageScreen* page() const
    {
        return tabletWindow->findChild<tablet::WebPageScreen*>(QStringLiteral("webPageScreen"));
    }
    template <typename Control = QWidget> Control* pageControl(const char* name) const
    {
        auto* found = page()->findChild<Control*>(QLatin1String(name));
        if (!found)
            qFatal("the web page screen has no control named %s", name);
        return found;
    }
    QLabel* visitorNumber() const { return pageControl<QLabel>("visitorNumber"); }
    QLineEdit* addressField() const { return pageControl<QLineEdit>("addressField"); }
};
