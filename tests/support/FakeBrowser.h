// A browser that records where it is sent instead of loading pages: each view is a plain
// child widget, and every navigation of every view lands in one list.
#pragma once

#include "platform/Browser.h"

#include <QList>
#include <QUrl>

class RecordingBrowser : public platform::Browser {
public:
    std::unique_ptr<platform::BrowserView> CreateView(QWidget* parent) override;

    // Every address any view was sent to, in order.
    QList<QUrl> navigations;
    int viewsMade = 0;
    // False: CreateView fails as it does where no browser can be loaded.
    bool available = true;
};
