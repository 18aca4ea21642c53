// The open-picture dialog over Qt's own file dialog, with a preview of the selected file
// beside the list. Qt's dialog is used rather than the desktop's, because only Qt's
// takes the preview; it leaves the process's working directory alone.
#include "platform/PictureDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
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
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = QFileInfo(path).isFile() ? reader.read() : QImage();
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
