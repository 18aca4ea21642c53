// The application's error box, shown for a failure that ended a handler, and the box in
// which the shell reports what it cannot open. Their messages carry text from outside
// (a server's answer, file names, settings values, the system's own words), so they are
// shown as plain text: as rich text, a message could make the box load any file named in
// an <img> tag, a pipe or /dev/zero among them. And they may be of any length (a path of
// a hundred thousand characters): a message too long for the screen is shortened in its
// middle, a long path first, so that the box and its button always fit on the screen.
#include "platform/SystemServices.h"

#include "gamefolder/GameTitle.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

const QString kLeftOut = QStringLiteral("\u2026");

// `text` with each run of more than `longest` characters without a blank (a path, an
// address) cut to that many in its middle, "…" standing for what was left out.
QString shortenedRuns(const QString& text, qsizetype longest)
{
    QString out;
    qsizetype start = 0;
    const auto flushRun = [&](qsizetype end) {
        const qsizetype length = end - start;
        if (length > longest) {
            const qsizetype head = (longest - 1) / 2;
            const qsizetype tail = longest - 1 - head;
            out += text.mid(start, head) + kLeftOut + text.mid(end - tail, tail);
        } else {
            out += text.mid(start, length);
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            flushRun(i);
            out += text[i];
            start = i + 1;
        }
    }
    flushRun(text.size());
    return out;
}

// `message` as the box can show it within `room`: as it is when it fits, else with its
// long runs shortened further and further, and at last cut in its middle as a whole.
QString fitted(const QString& message, const QFont& font, QSize room)
{
    // The box wraps its text at about half the screen's width, 500 pixels at most.
    const int width = std::max(100, std::min(room.width() / 2, 500));
    const QFontMetrics metrics(font);
    // Words wrap; a word wider than a line (a path) would widen the box instead.
    const auto fits = [&](const QString& text) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, text);
        return needed.width() <= width && needed.height() <= room.height() / 2;
    };
    if (message.size() <= 200 && fits(message))
        return message;
    for (qsizetype longest = 240; longest >= 16; longest = longest * 2 / 3) {
        const QString shorter = shortenedRuns(message, longest);
        if (fits(shorter))
            return shorter;
    }
    QString shorter = shortenedRuns(message, 16);
    for (qsizetype keep = std::min<qsizetype>(shorter.size(), 2000); keep > 20; keep = keep * 2 / 3) {
        const QString cut = shorter.left(keep / 2) + kLeftOut + shorter.right(keep / 2);
        if (fits(cut))
            return cut;
    }
    return shorter.left(10) + kLeftOut + shorter.right(10);
}

QString fittedToScreen(const QString& message, const QWidget& box)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? fitted(message, box.font(), screen->availableGeometry().size()) : message;
}

class MessageBoxErrors : public ErrorPresenter {
public:
    void ShowError(const QString& message) override
    {
        QMessageBox box(QMessageBox::Critical,
                        QString::fromUtf8(gamefolder::kGameTitle.data(),
                                          qsizetype(gamefolder::kGameTitle.size())),
                        message, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(fittedToScreen(message, box));
        box.exec();
    }
};

} // namespace

std::unique_ptr<ErrorPresenter> MakeSystemErrorPresenter()
{
    return std::make_unique<MessageBoxErrors>();
}

ShellReporter MessageBoxShellReporter()
{
    return [](QWidget* owner, const QString& message) {
        QMessageBox box(QMessageBox::Warning,
                        QString::fromUtf8(gamefolder::kGameTitle.data(),
                                          qsizetype(gamefolder::kGameTitle.size())),
                        message, QMessageBox::Ok, owner ? owner->window() : nullptr);
        box.setTextFormat(Qt::PlainText);
        box.setText(fittedToScreen(message, box));
        box.exec();
    };
}

} // namespace platform
