#include "readme/ReadMeWindow.h"

#include "art/Art.h"
#include "kit/Icons.h"
#include "kit/PictureSet.h"
#include "platform/MusicPlayer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>

namespace readme {

namespace {

// The picture control. Its 15 MiB picture is decoded the first time it is painted, not
// when the window is made at start-up, so a start that never opens the read-me pays
// nothing for it. It paints only what is exposed and paints it opaque: a move is then a
// copy of the window's backing store, and only the strip that comes into view is drawn.
class ReadmePicture : public QWidget {
public:
    explicit ReadmePicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("readMePicture"));
        setGeometry(0, 0, 800, 4855);
        // Wheel and keys are the window's; the picture has no events of its own.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (m_picture.isNull())
            m_picture = kit::LoadPicture(art::kReadme, devicePixelRatioF());
        QPainter painter(this);
        for (const QRect& r : event->region())
            kit::DrawPicturePart(painter, r, m_picture);
    }

private:
    QPixmap m_picture;
};

constexpr char kReadMeProperty[] = "readMeWindow";

// The picture as assistive tools read it: a read-only text, the document's, whose caret is
// the window's reading position. Lines are the picture's own; the other boundaries are
// found in the text.
class ReadableReadMe : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadableReadMe(QWidget* picture, ReadMeWindow* window)
        : QAccessibleWidget(picture, QAccessible::EditableText), m_window(window)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // No selection.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return m_window->ReadingPosition(); }
    void setCursorPosition(int position) override { m_window->ReadFrom(position); }
    void scrollToSubstring(int startIndex, int) override { m_window->ReadFrom(startIndex); }

    QString text(int startOffset, int endOffset) const override
    {
        return m_window->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(m_window->Text().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return line(m_window->LineAt(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        return line(m_window->LineAt(offset) - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        return line(m_window->LineAt(offset) + 1, startOffset, endOffset);
    }

    // The line's place on the screen, its height up to the next line's top.
    QRect characterRect(int offset) const override
    {
        const int at = m_window->LineAt(offset);
        if (at < 0)
            return {};
        const int top = m_window->LineTop(at);
        const int next = at + 1 < m_window->LineStarts().size() ? m_window->LineTop(at + 1) : top;
        const int height = next > top ? std::min(next - top, 40) : 20;
        return QRect(widget()->mapToGlobal(QPoint(50, top)), QSize(8, height));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const int y = widget()->mapFromGlobal(point).y();
        int found = -1, foundTop = -1;
        for (int i = 0; i < m_window->LineStarts().size(); ++i)
            if (m_window->LineTop(i) <= y && m_window->LineTop(i) > foundTop) {
                found = i;
                foundTop = m_window->LineTop(i);
            }
        return found < 0 ? -1 : m_window->LineStarts().at(found);
    }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString line(int index, int* startOffset, int* endOffset) const
    {
        const QList<int>& starts = m_window->LineStarts();
        if (index < 0 || index >= starts.size()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = starts.at(index);
        *endOffset = index + 1 < starts.size() ? starts.at(index + 1) : characterCount();
        return text(*startOffset, *endOffset);
    }

    ReadMeWindow* m_window;
};

QAccessibleInterface* ReadableFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant window = object->property(kReadMeProperty);
    if (!window.isValid())
        return nullptr;
    return new ReadableReadMe(static_cast<QWidget*>(object), window.value<ReadMeWindow*>());
}

} // namespace

ReadMeWindow::ReadMeWindow(MusicLink music, QWidget* parent)
    : kit::FormBase(parent,
                    QStringLiteral("Kestra Vale and the Azure Crypt - \"Read me\" file - Scrolling "
                                   "text: Mouse wheel - Music On/Off: [SPACE]"),
                    QSize(800, 654)),
      m_music(std::move(music))
{
    setObjectName(QStringLiteral("ReadMeWindow"));
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
    // Black behind the picture (its last row lies below the client area) and no frame of
    // scroll bars: the window never scrolls, only the picture moves.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_readMePicture = new ReadmePicture(this);
    // Every window paints into its backing store, which is the double buffer. What is
    // left is to let the picture's moves be copies within it: an opaque picture does not
    // need what lies under it repainted.
    m_readMePicture->setAttribute(Qt::WA_OpaquePaintEvent);
    // Assistive tools read it as a text, given at the first showing. It has the focus,
    // where they look for what to read, and leaves every key to the window.
    static const bool readable = [] {
        QAccessible::installFactory(&ReadableFactory);
        return true;
    }();
    Q_UNUSED(readable);
    m_readMePicture->setProperty(kReadMeProperty, QVariant::fromValue(this));
    m_readMePicture->setAccessibleName(QStringLiteral("\"Read me\" file"));
    m_readMePicture->setAccessibleDescription(
        QStringLiteral("The read-me document. The arrow, page, Home and End keys move through "
                       "it."));
}

void ReadMeWindow::loadText()
{
    if (!m_text.isEmpty())
        return;
    QFile text(art::kReadmeText);
    if (text.open(QIODevice::ReadOnly))
        m_text = QString::fromUtf8(text.readAll());
    QFile lines(art::kReadmeLines);
    if (lines.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : lines.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 2)
                continue;
            m_lineStarts.append(fields[0].toInt());
            m_lineTops.append(fields[1].toInt());
        }
    }
    if (m_lineStarts.isEmpty() && !m_text.isEmpty()) { // one line, at the top
        m_lineStarts.append(0);
        m_lineTops.append(0);
    }
}

int ReadMeWindow::LineAt(int offset) const
{
    if (offset < 0 || offset > m_text.size() || m_lineStarts.isEmpty())
        return -1;
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return std::max(0, int(after - m_lineStarts.begin()) - 1);
}

int ReadMeWindow::ReadingPosition() const
{
    const int inView = -m_readMePicture->y();
    for (int i = 0; i < m_lineStarts.size(); ++i)
        if (m_lineTops.at(i) >= inView)
            return m_lineStarts.at(i);
    return m_lineStarts.isEmpty() ? 0 : m_lineStarts.last();
}

void ReadMeWindow::ReadFrom(int offset)
{
    const int line = LineAt(offset);
    if (line < 0)
        return;
    const int top = std::clamp(m_lineTops.at(line) / kScrollStep * kScrollStep, 0, -kLowestTop);
    moveTo(-top);
}

void ReadMeWindow::moveTo(int top)
{
    if (top == m_readMePicture->y())
        return;
    const int before = ReadingPosition();
    m_readMePicture->move(m_readMePicture->x(), top);
    if (const int now = ReadingPosition(); now != before) {
        QAccessibleTextCursorEvent moved(m_readMePicture, now);
        QAccessible::updateAccessibility(&moved);
    }
}

void ReadMeWindow::onCharacterTyped(QChar character)
{
    if (character != QChar(u' '))
        return;
    platform::MusicPlayer* player = m_music ? m_music() : nullptr;
    if (!player)
        return;
    if (player->IsPlaying())
        player->Stop();
    else
        player->Play(); // resumes where it stopped, or starts over after the end
}

void ReadMeWindow::onWheelDown()
{
    if (m_readMePicture->y() >= kLowestTop + kScrollStep)
        moveTo(m_readMePicture->y() - kScrollStep);
}

void ReadMeWindow::onWheelUp()
{
    if (m_readMePicture->y() != 0)
        moveTo(m_readMePicture->y() + kScrollStep);
}

bool ReadMeWindow::onScrollKey(const QKeyEvent& key)
{
    // The keys move the picture as the wheel does: an arrow by a notch, a page key by the
    // window's height in whole steps, Home and End to either end; never past the wheel's
    // limits, and always by whole steps.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int page = height() / kScrollStep * kScrollStep;
    const int top = m_readMePicture->y();
    switch (key.key()) {
    case Qt::Key_Down:
        onWheelDown();
        return true;
    case Qt::Key_Up:
        onWheelUp();
        return true;
    case Qt::Key_PageDown:
        moveTo(std::max(kLowestTop, top - page));
        return true;
    case Qt::Key_PageUp:
        moveTo(std::min(0, top + page));
        return true;
    case Qt::Key_Home:
        moveTo(0);
        return true;
    case Qt::Key_End:
        moveTo(kLowestTop);
        return true;
    default:
        return false;
    }
}

void ReadMeWindow::keyPressEvent(QKeyEvent* event)
{
    // Every typed character reaches the window, held-key repeats too; only the space
    // does anything. The dialog's own keys (Escape closes) are not wanted here.
    event->accept();
    if (onScrollKey(*event))
        return;
    // The system's close command, where no window manager takes it first: the window
    // has no button, so without it the keyboard could not leave it.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        close();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1)
        onCharacterTyped(text.front());
}

void ReadMeWindow::wheelEvent(QWheelEvent* event)
{
    // Rotation arrives in any amounts (a touchpad sends small ones); every full notch in
    // either direction moves the picture once, and the rest waits for the next rotation.
    // Rotation away from the user is positive, as on every platform.
    m_wheelRotation += event->angleDelta().y();
    while (m_wheelRotation >= kWheelNotch) {
        m_wheelRotation -= kWheelNotch;
        onWheelUp();
    }
    while (m_wheelRotation <= -kWheelNotch) {
        m_wheelRotation += kWheelNotch;
        onWheelDown();
    }
    event->accept();
}

void ReadMeWindow::showEvent(QShowEvent* event)
{
    // Assistive tools read the document's text in place of the picture. Read at the
    // first showing, as the picture is drawn: a start that never opens it pays nothing.
    loadText();
    m_readMePicture->setFocus(Qt::ActiveWindowFocusReason);
    kit::FormBase::showEvent(event);
}

} // namespace readme
