// The graphics information window: its frame, its first place on screen, and every text
// exactly as written, blanks included, in its group.
#include "tablet/GraphicsAdviceWindow.h"
#include "kit/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// Spells a run of blanks as a number, so that Blanks(42) can be read and checked where 42 typed
// spaces could not. Zero or less gives an empty string.
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

// Every test builds its own window, so a place or state left by one cannot reach the next. The
// fixed frame is checked on a window that is never shown, the placement on one shown twice, and
// the contents row by row, with each row of controls_data naming the control that controls() looks
// up.
class GraphicsAdviceWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots, so every window below is built with the program's fonts
    // already loaded.
    void initTestCase() { kit::LoadProgramFonts(); }

    void frameIsFixedWithCloseBoxOnly()
    {
        tablet::GraphicsAdviceWindow form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Graphics settings - Additional window"));
        QCOMPARE(form.size(), QSize(499, 507));
        // Equal minimum and maximum sizes are what keep the user from resizing the window;
        // together with the size above, both are 499 by 507.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Not being modal, the window leaves the others usable while it is open.
        QVERIFY(!form.isModal());
        QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
        // The size is set in pixels, so the text does not grow with the screen's resolution. A
        // font sized in points would report -1 here.
        QCOMPARE(form.font().pixelSize(), 11);
    }

    // Made, the window is first shown at 517, 0; afterwards it keeps where the user left
    // it.
    void placedOnceBesideTheSetup()
    {
        tablet::GraphicsAdviceWindow form;
        form.show();
        // Showing is asynchronous, so the position is read only once the window system has exposed
        // the window.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(517, 0));

        // Both move and frameGeometry count from the outer frame, so 40, 60 must come back
        // exactly. If the first placement were repeated on each show, the second check would find
        // 517, 0.
        form.move(40, 60);
        form.hide();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(40, 60));
    }

    // Each row's tag is the object name of a control and so part of the test, not just a label.
    // The parent column holds the object name of the direct parent, and the geometry is relative
    // to that parent.
    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Looked at for labels only; the rows of groups carry false.
        QTest::addColumn<bool>("maroon");

        QTest::newRow("modernWindowsGroup")
            << "GraphicsAdviceWindow" << QRect(11, 11, 478, 423)
            << Blanks(2) + "Windows Vista/7/8/8.1/10 Settings - Additional information" + Blanks(2)
            << false;
        // The ellipsis is built from its code point, so the row does not depend on the encoding of
        // the source file.
        QTest::newRow("problemText")
            << "modernWindowsGroup" << QRect(14, 20, 459, 55)
            << Blanks(3) +
                   "For the dialogues, the game uses \"outside\" Windows API. If your computer "
                   "has a stronger graphics card (NVIDIA/AMD), FPS will decrease. (The subtitles "
                   "overlap each other, they will be unreadable, the game will be unenjoyable" +
                   QChar(0x2026) + ") Solution for the problem:"
            << false;
        // Positions add up through the nesting: this group lies at 14, 80 inside one at 11, 11, so
        // at 25, 91 in the window, and the NVIDIA text at 12, 20 inside it lies at 37, 111.
        QTest::newRow("cardSettingsGroup") << "modernWindowsGroup" << QRect(14, 80, 450, 328)
                                           << " Graphics card settings " << false;
        QTest::newRow("nvidiaText")
            << "cardSettingsGroup" << QRect(12, 20, 421, 61)
            << Blanks(3) +
                   "NVIDIA (Computer/Notebook): Right click on the desktop, then choose \"NVIDIA "
                   "Control Panel\". Choose \"Manage 3D settings\" title from the left menu, then "
                   "choose \"Power Management mode\" from the right menu, choose \"Prefer Maximum "
                   "performance\", and press \"Apply\"."
            << false;
        QTest::newRow("amdText")
            << "cardSettingsGroup" << QRect(12, 86, 413, 61)
            << Blanks(3) +
                   "AMD/ATI (Notebook): Right click on the desktop, then choose \"Graphics "
                   "feature\". From the opened window, choose \"PowerPlay\", then choose \"Maximum "
                   "performance\" option, and press \"Apply\"."
            << false;
        QTest::newRow("vista7And10Group")
            << "cardSettingsGroup" << QRect(14, 142, 422, 82) << " Windows Vista/7/10 " << false;
        // The seven blanks are part of the expected text, as the comparison is exact: a different
        // count fails even if the label looks the same.
        QTest::newRow("vista7And10Text")
            << "vista7And10Group" << QRect(12, 17, 400, 56)
            << "After confirming the changes, please choose \"Full screen Mode (Hardware)\" "
               "option from the menu on the left. If the subtitles still overlap each other then "
               "choose" +
                   Blanks(7) +
                   "\"Full screen Mode (Software)\" option. The drawback of this is the "
                   "\"Intro/outro\" videos have poorer quality."
            << true;
        QTest::newRow("windows8Group")
            << "cardSettingsGroup" << QRect(14, 241, 422, 72) << " Windows 8/8.1 " << false;
        QTest::newRow("windows8Text")
            << "windows8Group" << QRect(11, 20, 405, 45)
            << "After confirming the changes, please choose \"Full screen Mode (Software)\" "
               "option from the menu on the left. The drawback of this is the \"Intro/outro\" "
               "videos have poorer quality."
            << true;
        // The upper group ends at 11 + 423 = 434, so this one at 440 leaves a gap of six pixels
        // and ends at 496, within the window's height of 507.
        QTest::newRow("windowsXpGroup")
            << "GraphicsAdviceWindow" << QRect(11, 440, 478, 56)
            << Blanks(2) + "Windows XP Settings - Additional information" + Blanks(2) << false;
        QTest::newRow("windowsXpText")
            << "windowsXpGroup" << QRect(15, 17, 405, 29)
            << "There is no need for any graphics card configuration." + Blanks(42) +
                   "Please choose \"Full screen Mode (Hardware)\" option from the menu on the "
                   "left."
            << true;
    }

    void controls()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, maroon);

        tablet::GraphicsAdviceWindow form;
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // The search goes through all levels below the window, so a nested control is found as
        // well. That is why its direct parent is checked separately.
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);

        // The kind of control is taken from the widget itself, as the table has no column for it.
        // Anything that is neither a group box nor a label fails at the check in the other branch.
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(group->title(), text);
            QVERIFY(group->font().bold());
        } else {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // Plain text keeps runs of blanks as they are, while rich text would collapse them and
            // undo the spacing the rows spell out.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            // A child widget inherits its parent's font unless it sets its own, and these labels
            // sit in groups with bold titles, so the plain weight needs checking.
            QVERIFY(!label->font().bold());
            QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(label->font().pixelSize(), 11);
            const QColor colour = label->palette().color(QPalette::WindowText);
            if (maroon)
                QCOMPARE(colour, QColor(0x80, 0x00, 0x00));
            else
                QCOMPARE(colour, form.palette().color(QPalette::WindowText));
        }
    }
};

QTEST_MAIN(GraphicsAdviceWindowTest)
#include "GraphicsAdviceWindowTest.moc"
