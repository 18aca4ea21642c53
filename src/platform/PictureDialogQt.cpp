// The open-picture dialog over Qt's own file dialog, with a preview of the selected file
// beside the list. Qt's dialog is used rather than the desktop's, because only Qt's
// takes the preview; it leaves the process's working directory alone.
#include "platform/PictureDialog.h"

#include "platform/Pictures.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace platform {

namespace {

struct NextAnswer {
    bool set = false;
    std::optional<QString> answer;
};

NextAnswer& nextAnswer()
{
    static NextAnswer next;
    return next;
}

constexpr QSize kPreviewSize(160, 120);

void showPreview(QLabel* preview, const QString& path)
{
    // Read as choosing it would read it: a pipe, a device, a damaged or a huge picture
    // shows nothing rather than stalling or flooding the dialog.
    QImage image;
    try {
        if (!path.isEmpty())
            image = Picture::Load(path).Image();
    } catch (const PictureError&) {
    }
    if (image.isNull()) {
        preview->setPixmap({});
        preview->setText(QStringLiteral("(None)"));
        return;
    }
    preview->setPixmap(QPixmap::fromImage(
        image.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

void SystemPictureDialog::SetNextAnswer(std::optional<QString> answer)
{
    nextAnswer() = {true, std::move(answer)};
}

std::optional<QString> SystemPictureDialog::OpenPicture(QWidget* owner, const QString& description,
                                                        const QString& pattern)
{
    if (nextAnswer().set) {
        std::optional<QString> answer = std::move(nextAnswer().answer);
        nextAnswer() = {};
        return answer;
    }

    QFileDialog dialog(owner, QStringLiteral("Open"), QString(),
                       QStringLiteral("%1 (%2)").arg(description, pattern));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name is handed back even when no such file exists; loading reports it.
    dialog.setFileMode(QFileDialog::AnyFile);

    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(kPreviewSize + QSize(8, 8));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setFrameShadow(QFrame::Sunken);
    preview->setTextFormat(Qt::PlainText);
    preview->setText(QStringLiteral("(None)"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), Qt::AlignTop);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) { showPreview(preview, path); });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
