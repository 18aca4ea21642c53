// Builds the story mail screen: every control at its fixed place over the background
// picture, in the mail program's Tahoma, with the two letters in read-only text boxes.
#include "tablet/MailScreen.h"

#include "art/Art.h"

#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/StoredPictureLabel.h"
#include "tablet/Letters.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace tablet {

using kit::MakeBevel;
using kit::Place;

namespace {

constexpr int TextHeight = 11;

QLabel* MakeCaption(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(kit::Tahoma(TextHeight, true));
    return label;
}

// A header value: a borderless read-only edit on white, bold, scrolled to its start.
QLineEdit* MakeField(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* edit = Place(new QLineEdit(parent), name, geometry);
    edit->setFont(kit::Tahoma(TextHeight, true));
    edit->setFrame(false);
    // Text at the top of the field, as an edit without border draws it: on the same
    // baseline as its caption two pixels lower.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit->setTextMargins(0, 1, 0, 0);
    edit->setReadOnly(true);
    edit->setText(text);
    edit->setCursorPosition(0);
    return edit;
}

// A letter box without border whose text is read-only but can be selected, scrolled with
// the keyboard and copied, as a read-only memo allows.
QPlainTextEdit* MakeLetter(QWidget* parent, const char* name, QRect geometry, const QString& text,
                           bool transparent)
{
    auto* memo = Place(new QPlainTextEdit(parent), name, geometry);
    memo->setFont(kit::Tahoma(TextHeight));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(2);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setPlainText(text);

    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Qt::black);
    if (transparent) {
        // The background picture shows through the text area; only the scroll bar is
        // drawn.
        palette.setColor(QPalette::Base, Qt::transparent);
        memo->setAutoFillBackground(false);
        memo->viewport()->setAutoFillBackground(false);
    } else {
        palette.setColor(QPalette::Base, Qt::white);
    }
    memo->setPalette(palette);
    memo->viewport()->setPalette(palette);
    return memo;
}

} // namespace

MailScreen::MailScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tortenet"));
    setFixedSize(642, 482);
    setFont(kit::Tahoma(TextHeight));

    // Created first so that it lies beneath every other control.
    Image17 =
        Place(new kit::StoredPictureLabel(this, art::kMail), "Image17", QRect(0, 0, 642, 482));
    Image17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // White beneath the picture: without it the screen must still hide the game screen.
    QPalette palette = Image17->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Image17->setPalette(palette);
    Image17->setAutoFillBackground(true);

    Bevel1 = MakeBevel(this, "Bevel1", QRect(55, 48, 534, 17), true);
    Bevel2 = MakeBevel(this, "Bevel2", QRect(55, 84, 535, 166));
    Bevel3 = MakeBevel(this, "Bevel3", QRect(55, 284, 535, 166));
    Bevel5 = MakeBevel(this, "Bevel5", QRect(55, 455, 237, 22));
    Bevel4 = MakeBevel(this, "Bevel4", QRect(370, 455, 220, 22));

    // The first letter.
    Label2 = MakeCaption(this, "Label2", QRect(56, 58, 43, 13), QStringLiteral("Sender:"));
    Edit1 = MakeField(this, "Edit1", QRect(103, 56, 197, 21),
                      QStringLiteral(" Elias Marr <elias@orb.example>"));
    Label3 = MakeCaption(this, "Label3", QRect(306, 58, 46, 13), QStringLiteral("Subject:"));
    Edit2 = MakeField(this, "Edit2", QRect(356, 56, 112, 21), QStringLiteral(" Invitation"));
    Label6 = MakeCaption(this, "Label6", QRect(474, 58, 30, 13), QStringLiteral("Date:"));
    Edit5 = MakeField(this, "Edit5", QRect(508, 56, 81, 21), QStringLiteral(" 2016.05.08."));
    TransMemo1 = MakeLetter(this, "TransMemo1", QRect(59, 87, 527, 159), FirstLetter(), true);

    // The answer.
    Label4 = MakeCaption(this, "Label4", QRect(56, 258, 43, 13), QStringLiteral("Sender:"));
    Edit3 = MakeField(this, "Edit3", QRect(103, 256, 197, 21),
                      QStringLiteral(" Kestra Vale <vale@orb.example>"));
    Label5 = MakeCaption(this, "Label5", QRect(306, 258, 46, 13), QStringLiteral("Subject:"));
    Edit4 =
        MakeField(this, "Edit4", QRect(356, 256, 112, 21), QStringLiteral(" Invitation (Ans.)"));
    Label7 = MakeCaption(this, "Label7", QRect(474, 258, 30, 13), QStringLiteral("Date:"));
    Edit6 = MakeField(this, "Edit6", QRect(508, 256, 81, 21), QStringLiteral(" 2016.05.09."));
    TransMemo2 = MakeLetter(this, "TransMemo2", QRect(59, 287, 527, 159), SecondLetter(), false);

    Button3 =
        Place(new QPushButton(QStringLiteral("Close \"ORBmail LIVE\" (Start the game)"), this),
              "Button3", QRect(58, 457, 231, 17));
    CheckBox1 = Place(new QCheckBox(QStringLiteral("Don't show \"ORBmail LIVE\" again!"), this),
                      "CheckBox1", QRect(372, 457, 216, 17));
    CheckBox1->setChecked(false);

    // The keyboard walks the headers first, then the rest in the screen's own order.
    QWidget* const tabOrder[] = {Edit1,      Edit2, Edit3, Edit4,   CheckBox1,
                                 TransMemo1, Edit5, Edit6, Button3, TransMemo2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

} // namespace tablet
