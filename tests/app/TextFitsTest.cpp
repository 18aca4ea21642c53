// Every text of every window shows whole at the program's own fonts: no label, button,
// radio button, check box or group caption has its text cut off by its own box, run past
// its parent's edge or run into the next control on its line, and no label's text leaves
// so much of its box empty that a gap opens in the line it belongs to. The windows are
// made by the program, with stand-ins for what would leave the machine, and walked
// control by control, as the player first sees them and after what changes their texts.
// Lines are measured across only (the designed heights hold a line of the fonts); wrapped
// text is measured in both directions.
//
// With AZC_SCREENSHOT_DIR set, a picture of each window walked is saved there.
#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "kit/Fonts.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/TabletWindow.h"
#include "tablet/WebPageScreen.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Texts meant to reach past the room measured here, by the control's path, with the
// reason. An entry whose text fits after all fails the test: the list stays true.
const QHash<QString, QString> kMeantToRunOver = {};

// What a control shows of its text, in its own coordinates: where the ink of the text
// lies, and the box that clips it.
struct TextPlace {
    QRect ink;
    QRect box;
    bool wrapped = false; // broken into lines, which must fit the box's height too
    int unused = 0;       // of a label's line, the width its text leaves empty
};

// How much of its box a label's line may leave empty. A label's box is as wide as its
// text in the font the window was designed with; a text much narrower than its box leaves
// a gap before what follows it on the line.
constexpr int kMostUnused = 3;

// The ink of `text` drawn in `font` on `line`, its advance starting at the line's left:
// the columns from the first to the last one where the text covers some pixel at least
// half. Drawn, not taken from the glyphs' boxes, which the font engine rounds outwards
// and which leave out what its emboldening adds.
QRect InkOn(const QRect& line, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage image(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), text);
    painter.end();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) >= 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last < 0)
        return {};
    return {line.left() + first - margin, line.top(), last - first + 1, line.height()};
}

// The line a text of `font` takes when aligned in `area`.
QRect LineIn(const QWidget& control, Qt::Alignment alignment, const QRect& area, const QFont& font,
             const QString& text)
{
    const QFontMetrics metrics(font);
    return QStyle::alignedRect(control.layoutDirection(), alignment,
                               QSize(metrics.horizontalAdvance(text), metrics.height()), area);
}

std::optional<TextPlace> LabelText(const QLabel& label)
{
    const QString text = label.text();
    if (text.trimmed().isEmpty() || label.textFormat() != Qt::PlainText)
        return std::nullopt;
    const int m = label.margin();
    const QRect contents = label.contentsRect().adjusted(m, m, -m, -m);
    if (label.wordWrap()) {
        const QRect wrapped =
            QFontMetrics(label.font())
                .boundingRect(contents, int(label.alignment()) | Qt::TextWordWrap, text);
        return TextPlace{wrapped, contents, true};
    }
    const QRect line = LineIn(label, label.alignment(), contents, label.font(), text);
    return TextPlace{InkOn(line, label.font(), text), label.rect(), false,
                     contents.width() - line.width()};
}

std::optional<TextPlace> ButtonText(const QAbstractButton& button)
{
    const QString text = button.text();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QStyle& style = *button.style();
    if (qobject_cast<const QPushButton*>(&button)) {
        // Centred on the button's face, inside its frame.
        const QRect face = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const QRect line = LineIn(button, Qt::AlignCenter, face, button.font(), text);
        return TextPlace{InkOn(line, button.font(), text), face};
    }
    // Radio buttons and check boxes: the text starts where the style puts it, after the
    // indicator and its spacing, and the control's box clips it.
    const auto element = qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                                                    : QStyle::SE_CheckBoxContents;
    const QRect contents = style.subElementRect(element, &option, &button);
    const QRect line =
        LineIn(button, Qt::AlignLeft | Qt::AlignVCenter, contents, button.font(), text);
    return TextPlace{InkOn(line, button.font(), text), button.rect()};
}

QStyleOptionGroupBox GroupOption(const QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return option;
}

std::optional<TextPlace> GroupCaption(const QGroupBox& group)
{
    const QString title = group.title();
    if (title.trimmed().isEmpty())
        return std::nullopt;
    const QStyleOptionGroupBox option = GroupOption(group);
    const QRect caption = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &group);
    const QRect line = LineIn(group, Qt::AlignCenter, caption, group.font(), title);
    return TextPlace{InkOn(line, group.font(), title), group.rect()};
}

// Where a container's children show without touching its frame.
QRect InsideOf(const QWidget& container)
{
    if (auto* group = qobject_cast<const QGroupBox*>(&container)) {
        const QStyleOptionGroupBox option = GroupOption(*group);
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxContents, group);
    }
    return container.contentsRect();
}

std::optional<TextPlace> TextOf(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return LabelText(*label);
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return ButtonText(*button);
    if (auto* group = qobject_cast<const QGroupBox*>(&control))
        return GroupCaption(*group);
    return std::nullopt;
}

QString ShownText(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return {};
}

// Where the room of a control's text ends in its parent: at the parent's inside edge, or
// at the nearest sibling that starts right of the control on the same line. Siblings that
// lie wholly inside the control (a name under a button, a message over a picture) or
// wholly around it (a frame, a background) are layers by design, not neighbours.
int RoomEndInParent(const QWidget& control, const QRect& inkInParent)
{
    const QWidget& parent = *control.parentWidget();
    const QRect place = control.geometry();
    int end = InsideOf(parent).right() + 1;
    for (const QObject* object : parent.children()) {
        auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &control || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (place.contains(other) || other.contains(place))
            continue;
        const bool sameLine =
            other.top() <= inkInParent.bottom() && inkInParent.top() <= other.bottom();
        if (sameLine && other.left() > place.left())
            end = std::min(end, other.left());
    }
    return end;
}

// What is wrong with how `control` shows its text; empty when all of it shows.
QString Misfit(const QWidget& control, const TextPlace& text)
{
    QStringList faults;
    const auto columns = [](const QRect& r) {
        return QStringLiteral("%1..%2").arg(r.left()).arg(r.right());
    };
    if (text.ink.left() < text.box.left() || text.ink.right() > text.box.right())
        faults << QStringLiteral("its ink covers columns %1 of a box of columns %2")
                      .arg(columns(text.ink), columns(text.box));
    if (text.unused > kMostUnused)
        faults << QStringLiteral("its text leaves %1 px of its box empty").arg(text.unused);
    if (text.wrapped && text.ink.bottom() > text.box.bottom())
        faults << QStringLiteral("its lines need %1 px of a box %2 px high")
                      .arg(text.ink.height())
                      .arg(text.box.height());
    if (const QWidget* parent = control.parentWidget()) {
        const QRect inkInParent = text.ink.translated(control.pos());
        const int end = RoomEndInParent(control, inkInParent);
        if (inkInParent.right() >= end)
            faults << QStringLiteral("in %1 its ink reaches column %2, past its room ending "
                                     "before column %3")
                          .arg(parent->objectName())
                          .arg(inkInParent.right())
                          .arg(end);
        if (inkInParent.left() < InsideOf(*parent).left())
            faults << QStringLiteral("in %1 its ink starts left of the inside")
                          .arg(parent->objectName());
    }
    return faults.join(QStringLiteral("; "));
}

// The control's path from its window: the object names of its parents and its own.
QString PathOf(const QWidget& control)
{
    QStringList names;
    for (const QWidget* w = &control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

} // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        kit::LoadProgramFonts();
        m_game = std::make_unique<GameFolder>();
        m_fakes = std::make_unique<FakeServices>();
        m_program = std::make_unique<app::Program>(m_fakes->services, m_game->dir());
        QVERIFY(m_program->tablet() && m_program->playerSettingsWindow() &&
                m_program->passwordWindow() && m_program->readMeWindow() &&
                m_program->registrationWindow() && m_program->graphicsAdviceWindow());

        // The web page screen as the gate leaves it, with a number of five digits.
        auto* webPage = FindControl<tablet::WebPageScreen>(*m_program->tablet(), "webPageScreen");
        webPage->ShowVisitorNumber(QStringLiteral("12345"));
        webPage->FollowVisitorNumber();

        // A player settings window showing its other page.
        m_config = app::ReadFrontEndConfig(m_game->dir());
        m_characterPage = std::make_unique<player::PlayerSettingsWindow>(
            player::PlayerSettingsWindow::Services{.shell = m_fakes->shell,
                                                   .errors = m_fakes->errors,
                                                   .camera = m_fakes->camera,
                                                   .sounds = m_fakes->sounds,
                                                   .pictureDialog = m_fakes->pictureDialog,
                                                   .folders = m_fakes->folders},
            m_config, m_game->dir());
        m_characterPage->setObjectName(QStringLiteral("PlayerSettingsWindow.characterPage"));
        app::LinkPlayerSettings(*m_characterPage, m_program->registrationWindow(), m_fakes->errors);
        FindControl<QPushButton>(*m_characterPage, "characterPageButton")->click();

        if (const QString folder = qEnvironmentVariable("AZC_SCREENSHOT_DIR"); !folder.isEmpty())
            saveScreenshots(folder);
    }

    void cleanupTestCase()
    {
        m_characterPage.reset();
        m_program.reset();
        m_fakes.reset();
        m_game.reset();
    }

    void textShowsWhole_data()
    {
        QTest::addColumn<QWidget*>("control");
        for (QWidget* window : windows()) {
            int texts = 0;
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->isWindow() || !TextOf(*control))
                    continue;
                ++texts;
                QTest::newRow(qPrintable(PathOf(*control))) << control;
            }
            // The read-me's text is one tall picture.
            if (texts == 0 && window != m_program->readMeWindow())
                qFatal("%s has no text to measure", qPrintable(window->objectName()));
        }
    }

    void textShowsWhole()
    {
        QFETCH(QWidget*, control);
        const QString path = PathOf(*control);
        const QString misfit = Misfit(*control, *TextOf(*control));
        if (kMeantToRunOver.contains(path)) {
            QVERIFY2(!misfit.isEmpty(),
                     qPrintable(path + QStringLiteral(" fits: take it off the texts meant to "
                                                      "run over")));
            return;
        }
        const QFont font = control->font();
        QVERIFY2(misfit.isEmpty(),
                 qPrintable(QStringLiteral("\"%1\" in %2%3 %4 px: %5")
                                .arg(ShownText(*control), font.family(),
                                     font.bold() ? QStringLiteral(" bold") : QString())
                                .arg(font.pixelSize())
                                .arg(misfit)));
    }

private:
    QList<QWidget*> windows() const
    {
        return {m_program->tablet(),
                m_program->playerSettingsWindow(),
                m_characterPage.get(),
                m_program->passwordWindow(),
                m_program->readMeWindow(),
                m_program->registrationWindow(),
                m_program->graphicsAdviceWindow()};
    }

    void saveScreenshots(const QString& folder) const
    {
        QDir().mkpath(folder);
        for (QWidget* window : windows())
            window->grab().save(QDir(folder).filePath(window->objectName() + ".png"));
        for (const char* screen : {"desktop", "gameScreen", "mailScreen", "webPageScreen"})
            FindControl(*m_program->tablet(), screen)
                ->grab()
                .save(QDir(folder).filePath(QLatin1String(screen) + ".png"));
        qInfo("screenshots: %s", qPrintable(folder));
    }

    std::unique_ptr<GameFolder> m_game;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<app::Program> m_program;
    gamefolder::FrontEndConfig m_config; // outlives the windows made with it
    std::unique_ptr<player::PlayerSettingsWindow> m_characterPage;
};

QTEST_MAIN(TextFitsTest)
#include "TextFitsTest.moc"
