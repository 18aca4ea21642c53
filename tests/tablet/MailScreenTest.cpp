// The story mail screen: every control where the screen's layout puts it, the two
// letters with their shape, the background showing through the first letter only, and
// the keyboard order.
#include "tablet/MailScreen.h"
#include "kit/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Text shown by a control of the screen, whatever its kind.
QString TextOf(QWidget* control)
{
    // The order of the casts does not matter, since a widget is at most one of these kinds. The
    // push button and the check box both pass as QAbstractButton, so one branch serves them.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    // A control of another kind, such as a frame, gives a null string, which fails against an
    // expected caption.
    return {};
}

QStringList LinesOf(QPlainTextEdit* memo)
{
    // The split keeps empty parts, so blank lines count and an index here is the line's place in
    // the letter: "a\n\nb" gives three lines. An empty memo still gives one line, an empty one.
    return memo->toPlainText().split(QLatin1Char('\n'));
}

int LeadingBlanks(const QString& line)
{
    // Only plain spaces count; a tab ends the run. A line made of nothing but blanks returns its
    // whole length, the size check stopping the loop before it reads past the end.
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

// The screen's control named `name`; a name the screen does not have ends the test.
template <typename Control = QWidget> Control* Find(const QWidget& screen, const char* name)
{
    // findChild searches the whole tree below the screen, not just its direct children, and also
    // demands the type asked for: the right name on another kind of control counts as not found.
    auto* found = screen.findChild<Control*>(QLatin1String(name));
    // QVERIFY cannot stand here because it leaves by a plain return, which a function returning a
    // pointer does not allow. qFatal ends the whole test program, so callers need no null check.
    if (!found)
        qFatal("the mail screen has no control named %s", name);
    return found;
}

bool TahomaAvailable(const QFont& font)
{
    // QFontInfo tells which font the system really matched, whereas QFont::family() only repeats
    // the name asked for. Checks that depend on glyph widths ask this first.
    return QFontInfo(font).family() == QLatin1String("Tahoma");
}

} // namespace

// Each test builds its own MailScreen, so nothing done to one screen reaches the next test. In the
// data-driven tests the row's tag is the object name of the control to look up, so renaming a
// control means renaming its row.
class MailScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the fonts are loaded before the first
    // screen is built.
    void initTestCase() { kit::LoadProgramFonts(); }

    void screenIsThePanel()
    {
        // The owner is declared before the screen so that the screen is destroyed first and leaves
        // its parent. The other way round, the owner would delete a child that lives on the stack.
        QWidget owner;
        tablet::MailScreen screen(&owner);
        QCOMPARE(screen.objectName(), QStringLiteral("mailScreen"));
        QCOMPARE(screen.size(), QSize(642, 482));
        QCOMPARE(screen.parentWidget(), &owner);
    }

    void controlsArePlaced_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text"); // null: the control shows no text of its own
        QTest::addColumn<bool>("bold");

        // Null, not merely empty: controlsArePlaced() tests isNull() to skip the text comparison,
        // so a row with "" would still be compared.
        const QString none;
        QTest::newRow("background") << QRect(0, 0, 642, 482) << none << false;
        QTest::newRow("headerLine") << QRect(55, 48, 534, 17) << none << false;
        // A letter sits inside its frame: this one spans x 55 to 590 and the letter below x 59 to
        // 586, four pixels in on both sides. The answer's frame, header and letter repeat the
        // invitation's 200 pixels lower, so a move of one group usually means a move of the other.
        QTest::newRow("invitationFrame") << QRect(55, 84, 535, 166) << none << false;
        QTest::newRow("answerFrame") << QRect(55, 284, 535, 166) << none << false;
        QTest::newRow("dontShowAgainFrame") << QRect(370, 455, 220, 22) << none << false;
        QTest::newRow("closeMailFrame") << QRect(55, 455, 237, 22) << none << false;
        QTest::newRow("invitationSenderCaption") << QRect(56, 58, 43, 13) << "Sender:" << true;
        QTest::newRow("invitationSubjectCaption") << QRect(306, 58, 46, 13) << "Subject:" << true;
        QTest::newRow("answerSenderCaption") << QRect(56, 258, 43, 13) << "Sender:" << true;
        QTest::newRow("answerSubjectCaption") << QRect(306, 258, 46, 13) << "Subject:" << true;
        QTest::newRow("invitationDateCaption") << QRect(474, 58, 30, 13) << "Date:" << true;
        QTest::newRow("answerDateCaption") << QRect(474, 258, 30, 13) << "Date:" << true;
        // The blank before the text belongs to the expected value in these header fields; the
        // captions have none.
        QTest::newRow("invitationSubject") << QRect(356, 56, 112, 21) << " Invitation" << true;
        QTest::newRow("answerSubject") << QRect(356, 256, 112, 21) << " Invitation (Ans.)" << true;
        QTest::newRow("invitationDate") << QRect(508, 56, 81, 21) << " 2016.05.08." << true;
        QTest::newRow("answerDate") << QRect(508, 256, 81, 21) << " 2016.05.09." << true;
        QTest::newRow("invitationLetter") << QRect(59, 87, 527, 159) << none << false;
        QTest::newRow("answerLetter") << QRect(59, 287, 527, 159) << none << false;
        QTest::newRow("closeMailButton")
            << QRect(58, 457, 231, 17) << "Close \"ORBmail LIVE\" (Start the game)" << false;
        QTest::newRow("dontShowAgainBox")
            << QRect(372, 457, 216, 17) << "Don't show \"ORBmail LIVE\" again!" << false;
    }

    void controlsArePlaced()
    {
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, bold);

        tablet::MailScreen screen(nullptr);
        // The tag is both the row's name in the test log and the control's object name.
        auto* control = screen.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        // geometry() is relative to the parent, so the expected rectangles are screen coordinates
        // only while the controls are direct children. Putting a letter inside its frame would
        // break this check even if it looked the same.
        QCOMPARE(control->parentWidget(), &screen);
        QCOMPARE(control->geometry(), geometry);
        if (!text.isNull())
            QCOMPARE(TextOf(control), text);
        // This is the family requested, so it holds even on a machine where another font is
        // substituted.
        QCOMPARE(control->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(control->font().pixelSize(), 11);
        QCOMPARE(control->font().bold(), bold);
    }

    // The senders are content of the letters: a name and an address on the field's one line.
    void sendersAreNamedWithAddress_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("invitationSender") << QRect(103, 56, 197, 21);
        QTest::newRow("answerSender") << QRect(103, 256, 197, 21);
    }

    void sendersAreNamedWithAddress()
    {
        QFETCH(QRect, geometry);
        tablet::MailScreen screen(nullptr);
        auto* edit = screen.findChild<QLineEdit*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(edit);
        QCOMPARE(edit->geometry(), geometry);
        QVERIFY(edit->font().bold());
        const QString text = edit->text();
        // The test fixes only the form of the sender, a leading blank and an "@" somewhere, so the
        // name can change without touching it.
        QVERIFY2(text.startsWith(QLatin1Char(' ')) && text.contains(QLatin1Char('@')),
                 qPrintable(text));
        // A substitute font has other widths, so the fit is judged only with the real one. The
        // field is 197 pixels wide, which leaves 193 for the text.
        if (TahomaAvailable(edit->font()))
            QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(text) <= edit->width() - 4,
                     qPrintable(text));
    }

    void headerFieldsAreReadOnlyAndFlat()
    {
        tablet::MailScreen screen(nullptr);
        for (const char* name : {"invitationSender", "invitationSubject", "invitationDate",
                                 "answerSender", "answerSubject", "answerDate"}) {
            // setText() leaves the cursor at the end of the line, so the zero position checked
            // below has to be set by the screen after the text.
            auto* edit = Find<QLineEdit>(screen, name);
            QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
            QVERIFY2(!edit->hasFrame(), qPrintable(edit->objectName()));
            // A field too narrow for its text shows the text's start.
            QCOMPARE(edit->cursorPosition(), 0);
        }
    }

    void lettersHaveTheirShape_data()
    {
        // The count includes the blank lines and the signature.
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("closingSentence");
        QTest::newRow("invitationLetter") << 14 << true;
        QTest::newRow("answerLetter") << 15 << false;
    }

    void lettersHaveTheirShape()
    {
        QFETCH(int, lineCount);
        QFETCH(bool, closingSentence);

        tablet::MailScreen screen(nullptr);
        auto* memo =
            screen.findChild<QPlainTextEdit*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(memo);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        // Blocks and lines are counted separately on purpose. A soft line break inside a block
        // becomes a newline in the plain text, so it would raise the number of lines but not of
        // blocks.
        QCOMPARE(memo->blockCount(), lineCount);

        const QStringList lines = LinesOf(memo);
        // This also guards the indexing below: a letter of the wrong length stops here, before
        // lines[1] or lines[blank] is read.
        QCOMPARE(lines.size(), lineCount);
        // Salutation, then a blank line, then the first paragraph.
        QVERIFY(!lines[0].isEmpty() && LeadingBlanks(lines[0]) == 0);
        QVERIFY(lines[1].trimmed().isEmpty());
        QCOMPARE(LeadingBlanks(lines[2]), 4);

        // The signature, pushed far right, after a blank line (and, in the invitation, a
        // closing sentence pushed right too).
        const QString signature = lines.last();
        QVERIFY2(LeadingBlanks(signature) >= 40 && !signature.trimmed().isEmpty(),
                 qPrintable(signature));
        // For the invitation's 14 lines this gives the closing sentence at 12 and the blank line
        // at 11, with the signature at 13. For the answer's 15 lines the blank is at 13 and the
        // signature at 14; closing is -1 there and must not be used as an index.
        const int closing = closingSentence ? lineCount - 2 : -1;
        const int blank = closingSentence ? lineCount - 3 : lineCount - 2;
        QVERIFY(lines[blank].trimmed().isEmpty());
        if (closingSentence) {
            QVERIFY2(LeadingBlanks(lines[closing]) >= 20 && lines[closing].endsWith('.'),
                     qPrintable(lines[closing]));
        }

        // The body between: no empty lines, and a paragraph starts with exactly four blanks.
        for (int i = 2; i < blank; ++i) {
            // The message is the line's index, as the text of an empty line would tell nothing.
            QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(QString::number(i)));
            const int blanks = LeadingBlanks(lines[i]);
            QVERIFY2(blanks == 0 || blanks == 4, qPrintable(lines[i]));
        }
    }

    // Each line of a letter is one line on screen, so the reader sees the letter as written.
    void letterLinesDoNotWrap()
    {
        tablet::MailScreen screen(nullptr);
        auto* invitation = Find<QPlainTextEdit>(screen, "invitationLetter");
        // Whether a line wraps depends on the glyph widths, so another font would make the result
        // meaningless; the test is skipped, not passed.
        if (!TahomaAvailable(invitation->font()))
            QSKIP("Tahoma or its look-alike is not installed");
        screen.show();
        // A block has no laid-out lines until the memo has done its layout, so the screen is shown
        // first. Comparing with exactly one line catches a wrapped block as well as one not laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        for (QPlainTextEdit* memo : {invitation, Find<QPlainTextEdit>(screen, "answerLetter")}) {
            for (QTextBlock block = memo->document()->begin(); block.isValid();
                 block = block.next()) {
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            }
        }
    }

    // The first letter is written on the background picture, the answer on white.
    void firstLetterShowsTheBackground()
    {
        tablet::MailScreen screen(nullptr);
        // A plain red picture of the screen's full size replaces the real one, so the expected
        // colour does not depend on the artwork.
        QPixmap red(642, 482);
        red.fill(Qt::red);
        Find<QLabel>(screen, "background")->setPixmap(red);

        const QImage shot = screen.grab().toImage();
        // Right of the salutation, inside each letter's text area.
        const QPoint inFirst =
            Find(screen, "invitationLetter")->geometry().topLeft() + QPoint(400, 6);
        // Both points lie 400 pixels right of and 6 below their letter's corner, here (459, 293)
        // and in the first letter (459, 93). A longer salutation could run under them and spoil
        // the colours.
        const QPoint inSecond = Find(screen, "answerLetter")->geometry().topLeft() + QPoint(400, 6);
        QCOMPARE(shot.pixelColor(inFirst), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(inSecond), QColor(Qt::white));
    }

    void checkBoxStartsUnticked()
    {
        tablet::MailScreen screen(nullptr);
        QVERIFY(!Find<QCheckBox>(screen, "dontShowAgainBox")->isChecked());
    }

    // As the screen is read: each letter's header left to right, the letter, then the
    // button and the box at the foot.
    void tabWalksInReadingOrder()
    {
        QWidget window;
        tablet::MailScreen screen(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        // Without an active window QApplication::focusWidget() is null, and the key presses below
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QList<QWidget*> order;
        for (const char* name : {"invitationSender", "invitationSubject", "invitationDate",
                                 "invitationLetter", "answerSender", "answerSubject", "answerDate",
                                 "answerLetter", "closeMailButton", "dontShowAgainBox"})
            order << Find(screen, name);
        order.first()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), order.first());
        // The loop takes one step more than there are gaps: at i = 10 the remainder is 0, so Tab
        // on the check box must come round to the first sender. Tab must also leave the two
        // letters, not be kept by them.
        for (int i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* expected = order.at(i % order.size());
            // A wrong stop ends the test at once, so the next key press goes to a control known to
            // have the focus.
            QVERIFY2(QApplication::focusWidget() == expected,
                     qPrintable(QStringLiteral("after %1 came %2, not %3")
                                    .arg(order.at(i - 1)->objectName(),
                                         QApplication::focusWidget()
                                             ? QApplication::focusWidget()->objectName()
                                             : QStringLiteral("nothing"),
                                         expected->objectName())));
        }
    }
};

QTEST_MAIN(MailScreenTest)
#include "MailScreenTest.moc"
