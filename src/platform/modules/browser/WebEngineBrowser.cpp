#include "WebEngineBrowser.h"

#include <QPointer>
#include <QWebEngineView>

namespace platform::modules::browser {

namespace {

class WebEngineBrowserView final : public platform::BrowserView {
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

std::unique_ptr<platform::BrowserView> WebEngineBrowser::CreateView(QWidget* parent)
{
    return std::make_unique<WebEngineBrowserView>(parent);
}

} // namespace platform::modules::browser
