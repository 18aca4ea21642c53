// The embedded web browser of the tablet's web page screen. The engine behind it is heavy,
// so the real service loads it from a module of its own the first time a view is made; a
// start that never shows a web page loads none of it.
#pragma once

#include <QUrl>

#include <memory>

class QWidget;

namespace platform {

// One browser control, a child widget of the window it was made for.
class BrowserView {
public:
    virtual ~BrowserView() = default;

    // The control itself, to be placed and shown by its window.
    virtual QWidget* widget() = 0;

    // Starts loading `url`; returns at once, the page arrives later.
    virtual void Navigate(const QUrl& url) = 0;

    // The address last asked for with Navigate (empty before the first).
    virtual QUrl RequestedUrl() const = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    // Makes a browser control inside `parent`. Throws std::runtime_error with a message
    // for the player when the browser module cannot be loaded.
    virtual std::unique_ptr<BrowserView> CreateView(QWidget* parent) = 0;
};

} // namespace platform
