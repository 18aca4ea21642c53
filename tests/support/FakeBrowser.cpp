/*
 * Hands out plain widgets as browser views, which write each address they are sent to into the
 * browser's own list by reference, so the browser must outlive any view that still navigates.
 */
#include "FakeBrowser.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace {

// A page takes every key typed into it, Escape too, as the browser's own page does.
class PageWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // An accepted key event stops here; Qt would pass an ignored one on to the parent widget.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
};

class RecordingView : public platform::BrowserView {
public:
    RecordingView(QWidget* parent, QList<QUrl>& log) : m_widget(new PageWidget(parent)), m_log(log)
    {
    }
    // If the parent has already deleted the page, the QPointer is null and this delete does
    // nothing.
    ~RecordingView() override { delete m_widget.data(); }

    QWidget* widget() override { return m_widget; }
    void Navigate(const QUrl& url) override
    {
        m_requested = url;
        m_log.append(url);
    }
    QUrl RequestedUrl() const override { return m_requested; }

private:
    QPointer<QWidget> m_widget;
    QList<QUrl>& m_log;
    QUrl m_requested;
};

} // namespace

std::unique_ptr<platform::BrowserView> RecordingBrowser::CreateView(QWidget* parent)
{
    if (!available)
        throw std::runtime_error("The web browser is not available.");
    // A refused call has thrown by now and is not counted.
    ++viewsMade;
    return std::make_unique<RecordingView>(parent, navigations);
}
