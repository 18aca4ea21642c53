// Lays out the stand-in game's window: a heading, the portrait on the left and the
// prepared files on the right, the game folder underneath.
#include "GameWindow.h"

#include "Role.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace standin {

namespace {

// Turns a finished FolderReport into labels and never reads the disk itself. The constructor sends
// each finding through describe() for its text and valueLabel() for its look, and leaves the
// display files to addVariantRows(), which adds one row or several depending on whether they
// agree. The report is needed only while the constructor runs, since the labels keep their own
// text and pixmap. Widgets are created without a parent and get one through the layouts, so the
// window deletes them with itself.
constexpr QSize kPortraitBox(160, 120);

QLabel* valueLabel(const QString& text, bool warning = false)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText); // file contents and paths, never markup
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    if (warning)
        label->setStyleSheet(QStringLiteral("color: #a01010;"));
    return label;
}

QString nativeRelative(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QLabel* portraitLabel(const QImage& portrait)
{
    auto* label = new QLabel;
    label->setObjectName("portrait");
    // Four pixels larger than the picture area, 164 x 124, so the frame has two pixels on each
    // side and does not cut into a picture that fills 160 x 120.
    label->setFixedSize(kPortraitBox + QSize(4, 4));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    if (portrait.isNull()) {
        label->setText(QStringLiteral("no portrait"));
        label->setEnabled(false);
    } else {
        // Fits the picture into the box without distorting it: 320 x 120 becomes 160 x 60, and a
        // small 80 x 60 is enlarged to 160 x 120. The form still reports the size of the unscaled
        // image.
        label->setPixmap(QPixmap::fromImage(
            portrait.scaled(kPortraitBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    return label;
}

// Relies on the two reserved words that inspect() in FolderReport.cpp sets as values; if either
// changes there, it must change here and in addVariantRows(). A found file shows its value and,
// when there is one, its note: "_6" with "1920 x 1080" reads "_6 — 1920 x 1080".
QString describe(const FileFinding& finding)
{
    if (finding.value == QLatin1String("missing"))
        return QStringLiteral("missing (%1)").arg(nativeRelative(finding.path));
    if (finding.value == QLatin1String("unknown"))
        return QStringLiteral("not a demo file (%1)").arg(nativeRelative(finding.path));
    return finding.note.isEmpty() ? finding.value : finding.value + " — " + finding.note;
}

} // namespace

GameWindow::GameWindow(const FolderReport& report, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(roleWindowTitle(Role::Game));

    auto* heading = new QLabel(roleCaption(Role::Game));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* intro = new QLabel(QStringLiteral(
        "Demo stand-in for the game. The real game would start now and read the files "
        "that the tablet has put in place:"));
    intro->setWordWrap(true);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    addVariantRows(form, report);
    form->addRow(QStringLiteral("Outfit script:"), valueLabel(describe(report.script)));
    form->addRow(QStringLiteral("Companion art:"), valueLabel(describe(report.companion)));
    const QString portraitText = report.portrait.isNull()
                                     ? QStringLiteral("missing or not a bitmap (%1)")
                                           .arg(nativeRelative(QStringLiteral("Art/Art003.art")))
                                     : QStringLiteral("%1 x %2 pixels")
                                           .arg(report.portrait.width())
                                           .arg(report.portrait.height());
    form->addRow(QStringLiteral("Portrait:"), valueLabel(portraitText, report.portrait.isNull()));

    auto* middle = new QHBoxLayout;
    // Stretch 0 here and 1 for the form give extra width to the text, while the portrait stays at
    // the top when the rows grow taller.
    middle->addWidget(portraitLabel(report.portrait), 0, Qt::AlignTop);
    middle->addSpacing(12);
    middle->addLayout(form, 1);

    auto* folder =
        new QLabel(QStringLiteral("Game folder: %1").arg(QDir::toNativeSeparators(report.folder)));
    folder->setTextFormat(Qt::PlainText);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folder->setWordWrap(true);
    folder->setEnabled(false);

    auto* buttons = new QDialogButtonBox;
    QPushButton* quit = buttons->addButton(QStringLiteral("Quit"), QDialogButtonBox::AcceptRole);
    // The click closes the window directly, so the box's accepted signal needs no handler. As the
    // last window open, its closing also ends the event loop in main().
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addLayout(middle);
    layout->addSpacing(6);
    layout->addWidget(folder);
    layout->addWidget(buttons);
    setMinimumWidth(640);
}

void GameWindow::addVariantRows(QFormLayout* form, const FolderReport& report)
{
    // Agreement includes four files that are all "missing" or all "unknown", hence the warning
    // colour here. The first file then speaks for all of them, with its own note or path; front()
    // needs a list that is not empty, which readGameFolder() provides.
    if (report.variant != QLatin1String("mixed")) {
        form->addRow(QStringLiteral("Display variant:"),
                     valueLabel(describe(report.variantFiles.front()),
                                report.variant == QLatin1String("missing") ||
                                    report.variant == QLatin1String("unknown")));
        return;
    }
    // The game would show a mixture of art sizes; name each file's variant.
    auto* variant = valueLabel(QStringLiteral("the four display files disagree"), true);
    variant->setObjectName("variantDisagreement");
    form->addRow(QStringLiteral("Display variant:"), variant);
    // With "_6" three times and "missing" once, four rows follow the warning, each with the bare
    // value, as the row's label already names the file.
    for (const FileFinding& file : report.variantFiles)
        form->addRow(QStringLiteral("    %1:").arg(nativeRelative(file.path)),
                     valueLabel(file.value));
}

} // namespace standin
