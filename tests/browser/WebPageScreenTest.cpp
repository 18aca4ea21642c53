// The web page screen on its own: its controls, its picture, and a browser control that
// is made only when the screen first navigates and then kept.
#include "browser/WebPageScreen.h"
#include "FakeBrowser.h"
#include "kit/ImageControl.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The screen's control named `name`; a name the screen does not have ends the test.
template <typename Control = QWidget> Control* Find(const QWidget& screen, const char* name)
{
    // The search goes through all levels below the screen. It also gives null when the name exists
    // but the control is of another type, so the message can mean either.
    auto* found = screen.findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("the web page screen has no control named %s", name);
    return found;
}

} // namespace

// Drives the screen directly, without the password window, a server or a game folder. A
// RecordingBrowser stands in for the real one: it counts the views it makes and can be told to be
// unavailable. Most tests leave the screen unshown, so they read each control's own state and not
// what is visible on a display.
class WebPageScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void controlsAreStackedInTheirOrder();
    void headerPicture();
    void browserIsMadeOnFirstNavigationAndKept();
    void browserThatCannotBeMade();
    void numbersAreShownAsPlainText();
};

// One row per control, named after it. `text` and `maroon` are checked only for labels other than
// the background; for the remaining controls they are fillers.
void WebPageScreenTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("maroon");
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
        bool maroon;
    } rows[] = {
        {"background", {0, 0, 642, 482}, "", false},
        {"browserFrame", {55, 84, 535, 358}, "", false},
        {"searchButton", {536, 5, 55, 50}, "", false},
        {"congratulationFrame", {55, 440, 535, 37}, "", false},
        {"congratulationStart", {60, 444, 155, 13}, "Congratulation! You are the", false},
        {"visitorNumber", {218, 444, 7, 13}, "0", true},
        {"congratulationEnd",
         {225, 444, 226, 13},
         "th, who got through the hieroglyph trap.",
         false},
        {"taskFrame", {55, 63, 535, 22}, "", false},
        {"taskLine", {192, 67, 260, 13}, "Identify the hieroglyphs: \"SEKHMET GODDESS\"", true},
        {"adventurerLine", {60, 459, 186, 13}, "You became a real ADVENTURER! ", false},
        {"addressField", {108, 32, 429, 21}, "", false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.name << row.geometry << row.text << row.maroon;
}

// Each row gets a fresh screen, so the values are those it has before any number is shown or any
// page opened.
void WebPageScreenTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, maroon);
    RecordingBrowser browser;
    QWidget desktop;
    browser::WebPageScreen screen(&desktop, browser);
    QCOMPARE(screen.objectName(), QString("webPageScreen"));
    QCOMPARE(screen.geometry(), QRect(0, 0, 642, 482));
    QVERIFY(screen.isHidden());

    auto* control = screen.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // The cast gives null for controls that are not labels and so skips them. The background is a
    // label too, but it carries the picture and not a line of text.
    if (auto* label = qobject_cast<QLabel*>(control); label && name != "background") {
        QCOMPARE(label->text(), text);
        QVERIFY(label->font().bold());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 maroon ? QColor(0x80, 0, 0) : QColor(Qt::black));
        // A label that filled its background would cover the picture behind it with a plain box.
        QVERIFY(!label->autoFillBackground());
    }
    if (name == "searchButton")
        QCOMPARE(control->toolTip(), QString::fromUtf8("Keresés"));
    if (name == "addressField") {
        // The cast is unchecked, so this name must stay with a QLineEdit.
        auto* edit = static_cast<QLineEdit*>(control);
        QVERIFY(!edit->hasFrame());
        QVERIFY(!edit->isReadOnly());
        QVERIFY(edit->font().bold());
        // The field has no address until the site base is set. The screen then adds the path and a
        // leading blank, which is part of the expected text.
        screen.SetSiteBase("http://127.0.0.1:8642");
        QCOMPARE(edit->text(), QString(" http://127.0.0.1:8642/kestravale/hieroglyph.jpg"));
    }
}

// Among sibling widgets a later child lies above an earlier one, so this order decides what covers
// what: the background has to come first and the browser view last.
void WebPageScreenTest::controlsAreStackedInTheirOrder()
{
    RecordingBrowser browser;
    browser::WebPageScreen screen(nullptr, browser);
    // The browser view exists only after a navigation; without this call the last name would be
    // missing.
    screen.Navigate("http://127.0.0.1/");
    QStringList order;
    // Only widgets take part in the stacking, so other child objects are left out.
    for (QObject* child : screen.children())
        if (child->isWidgetType())
            order << child->objectName();
    QCOMPARE(order,
             (QStringList{"background", "browserFrame", "searchButton", "congratulationFrame",
                          "congratulationStart", "visitorNumber", "congratulationEnd", "taskFrame",
                          "taskLine", "adventurerLine", "addressField", "browserView"}));
}

// Checks the picture by a few sample points. Grabbing the background label draws that label alone,
// so the controls lying above it do not disturb the colours.
void WebPageScreenTest::headerPicture()
{
    RecordingBrowser browser;
    browser::WebPageScreen screen(nullptr, browser);
    // Decoded when first drawn.
    const QImage picture = Find<QLabel>(screen, "background")->grab().toImage();
    QCOMPARE(picture.size(), QSize(642, 482));
    // A light-blue band at the top, between the brand and the search button.
    const QColor band = picture.pixelColor(470, 8);
    // A blue value more than 20 above the red one rules out white and grey, where the two are
    // equal or nearly so.
    QVERIFY2(band.blue() > 200 && band.blue() > band.red() + 20, qPrintable(band.name()));
    // White below, where the browser and the lines are.
    for (const QPoint at : {QPoint(20, 200), QPoint(320, 300), QPoint(630, 470)})
        QCOMPARE(picture.pixelColor(at), QColor(Qt::white));
    // Something is painted under the search hot-spot: the magnifier's button.
    const QColor button = picture.pixelColor(563, 30);
    // The point (563, 30) is the middle of the search button, which starts at (536, 5) and
    // measures 55 by 50.
    QVERIFY2(button != band && button != QColor(Qt::white), qPrintable(button.name()));
}

// Two navigations must share one view, and the view must be fully set up by the first: parent,
// place, focus and accessible name.
void WebPageScreenTest::browserIsMadeOnFirstNavigationAndKept()
{
    RecordingBrowser browser;
    browser::WebPageScreen screen(nullptr, browser);
    QCOMPARE(browser.viewsMade, 0);
    QVERIFY(!screen.BrowserControl());

    screen.Navigate("http://127.0.0.1:8642/kestravale/szamlalo/hieroglyph.php");
    screen.Navigate("http://127.0.0.1:8642/kestravale/hieroglifa.jpg");
    QCOMPARE(browser.viewsMade, 1);
    QVERIFY(screen.BrowserControl());
    // Both addresses went to the same control, which reports the latest one.
    QCOMPARE(screen.BrowserControl()->RequestedUrl(),
             QUrl("http://127.0.0.1:8642/kestravale/hieroglifa.jpg"));
    QWidget* control = screen.BrowserControl()->widget();
    QCOMPARE(control->parentWidget(), &screen);
    // The view lies inside browserFrame: 56 to 588 across within 55 to 590, and 88 to 440 down
    // within 84 to 442, so the frame's edge stays visible.
    QCOMPARE(control->geometry(), QRect(56, 88, 532, 352));
    // Tab does not stop at the view although it follows the address field in the focus chain.
    QVERIFY(!(control->focusPolicy() & Qt::TabFocus));
    // The screen itself is not shown here, so isVisible() would be false; isHidden() tells whether
    // the view on its own would appear with it.
    QVERIFY(!control->isHidden());
    QCOMPARE(Find(screen, "addressField")->nextInFocusChain(), control);
    // Assistive tools hear what it is.
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(control);
    QVERIFY(page);
    QCOMPARE(page->text(QAccessible::Name), QString("Web page"));
}

// A failed navigation reports by an exception and leaves no control behind, so a later call starts
// afresh. The count of 1 at the end comes from that later call alone.
void WebPageScreenTest::browserThatCannotBeMade()
{
    RecordingBrowser browser;
    browser.available = false;
    browser::WebPageScreen screen(nullptr, browser);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, screen.Navigate("http://127.0.0.1/"));
    QVERIFY(!screen.BrowserControl());
    // Where it can be made later, the next navigation makes it.
    browser.available = true;
    screen.Navigate("http://127.0.0.1/");
    QCOMPARE(browser.viewsMade, 1);
}

// The label must grow with its text. The width is measured over the raw characters, tags included;
// read as markup, only "42" would be left as text.
void WebPageScreenTest::numbersAreShownAsPlainText()
{
    RecordingBrowser browser;
    browser::WebPageScreen screen(nullptr, browser);
    screen.ShowVisitorNumber("<img src=x>42");
    const auto* number = Find<QLabel>(screen, "visitorNumber");
    QCOMPARE(number->text(), QString("<img src=x>42"));
    QCOMPARE(number->textFormat(), Qt::PlainText);
    QCOMPARE(number->width(), number->fontMetrics().horizontalAdvance("<img src=x>42"));
}

QTEST_MAIN(WebPageScreenTest)
#include "WebPageScreenTest.moc"
