// A plain card naming the program, where it was started and with what.
#include "ToolWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace standin {

// Shows which program was started, where and with which arguments, all copied into labels during
// construction, so nothing is kept for later. main() has already taken the program path off the
// arguments, so an empty list means a start without any.
ToolWindow::ToolWindow(Role role, const QString& workingDir, const QStringList& arguments,
                       QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(roleWindowTitle(role));

    auto* heading = new QLabel(roleCaption(role));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* intro = new QLabel(QStringLiteral("Demo stand-in: the real program would run here."));
    auto* where =
        new QLabel(QStringLiteral("Started in: %1").arg(QDir::toNativeSeparators(workingDir)));
    where->setObjectName("workingDir");
    where->setTextFormat(Qt::PlainText);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);
    // Joined by single spaces for reading only: "a b" and "c" look the same as "a", "b" and "c".
    auto* with =
        new QLabel(QStringLiteral("Arguments: %1")
                       .arg(arguments.isEmpty() ? QStringLiteral("none") : arguments.join(' ')));
    // Keeps an argument that looks like markup from being rendered as rich text.
    with->setTextFormat(Qt::PlainText);
    with->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    // Connected to the button itself, so the box's rejected signal, which Close also triggers,
    // needs no handler.
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addWidget(where);
    layout->addWidget(with);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

} // namespace standin
