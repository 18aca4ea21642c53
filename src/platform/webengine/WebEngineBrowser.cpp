// The browser module: the real platform::Browser, a Qt WebEngine view per browser control.
// Only this module links the engine; the program loads it on first use, after it has
// prepared what the engine needs (platform/BrowserEngine.h).
#include "platform/BrowserModule.h"

#include <QPointer>
#include <QWebEngineView>

namespace platform {

namespace {

class WebEngineBrowserView : public BrowserView {
public:
    explicit WebEngineBrowserView(QWidget* parent) : m_view(new QWebEngineView(parent))
    {
        // The control is reached with the mouse only, never with the tab key.
        m_view->setFocusPolicy(Qt::ClickFocus);
    }

    // The view belongs to its parent widget as well; whichever goes first takes it along.
    ~WebEngineBrowserView() override { delete m_view.data(); }

    QWidget* widget() override { return m_view; }

    void Navigate(const QUrl& url) override
    {
        m_requested = url;
        if (m_view)
            m_view->setUrl(url);
    }

    QUrl RequestedUrl() const override { return m_requested; }

private:
    QPointer<QWebEngineView> m_view;
    QUrl m_requested;
};

} // namespace

class WebEngineBrowser : public QObject, public Browser {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AZC_BROWSER_IID)
    Q_INTERFACES(platform::Browser)

public:
    std::unique_ptr<BrowserView> CreateView(QWidget* parent) override
    {
        return std::make_unique<WebEngineBrowserView>(parent);
    }
};

} // namespace platform

#include "WebEngineBrowser.moc"
