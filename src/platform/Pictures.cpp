// The picture files the program reads and writes, and the table that tells their kind.
#include "platform/Pictures.h"

#include "gamefolder/FileOps.h"
#include "platform/PictureChecks.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <string_view>

namespace platform {

namespace {

// A portrait is shown at 160 x 120. These leave room for any camera's photo and keep a
// hostile file from taking the program's memory.
constexpr qint64 kMaxPictureFileBytes = 100 * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 25'000'000;

struct Format {
    QString description;
    PictureKind kind;
};

// Filled on first use; only the user-interface thread reads or changes it.
QHash<QString, Format>& formatTable()
{
    static QHash<QString, Format> table{
        {QStringLiteral("bmp"), {QStringLiteral("Bitmaps"), PictureKind::Bitmap}},
        {QStringLiteral("jpg"), {QStringLiteral("JPEG Image File"), PictureKind::Jpeg}},
        {QStringLiteral("jpeg"), {QStringLiteral("JPEG Image File"), PictureKind::Jpeg}},
        {QStringLiteral("ico"), {QStringLiteral("Icons"), PictureKind::Icon}},
        {QStringLiteral("wmf"), {QStringLiteral("Metafiles"), PictureKind::Metafile}},
        {QStringLiteral("emf"), {QStringLiteral("Enhanced Metafiles"), PictureKind::Metafile}},
    };
    return table;
}

const char* qtFormat(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return "BMP";
    case PictureKind::Jpeg:
        return "JPEG";
    case PictureKind::Icon:
        return "ICO";
    case PictureKind::None:
    case PictureKind::Metafile:
        break;
    }
    return nullptr;
}

QString kindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return QStringLiteral("bitmap");
    case PictureKind::Jpeg:
        return QStringLiteral("JPEG picture");
    case PictureKind::Icon:
        return QStringLiteral("icon");
    case PictureKind::Metafile:
        return QStringLiteral("metafile");
    case PictureKind::None:
        break;
    }
    return QStringLiteral("picture");
}

qint64 pixelsOf(QSize size)
{
    return qint64(size.width()) * size.height();
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray encode(const Picture& picture)
{
    QImage image = picture.Image();
    // A bitmap is always written with 24 bits per pixel, as the game reads it.
    if (picture.Kind() == PictureKind::Bitmap || picture.Kind() == PictureKind::Jpeg)
        image = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const char* format = qtFormat(picture.Kind());
    if (!format || !image.save(&buffer, format, picture.Kind() == PictureKind::Jpeg ? 90 : -1))
        return {};
    return bytes;
}

// Why a file could not be replaced, for the error box: as Windows words the common
// cases, else in the system's own words (a read-only file system, a full disk).
QString whyNotWritten(const QString& path, const std::error_code& why)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        return QStringLiteral("The folder does not exist.");
    if (info.exists() && gamefolder::IsReadOnly(std::filesystem::path(path.toStdU16String())))
        return QStringLiteral("The file is write-protected.");
    if (info.exists() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("The folder takes no new files, and the file cannot be changed "
                              "safely where it lies.");
    if (!why || why == std::errc::permission_denied ||
        why == std::errc::operation_not_permitted)
        return QStringLiteral("Access is denied.");
    QString words = QString::fromLocal8Bit(why.message()).trimmed();
    if (!words.endsWith(QLatin1Char('.')))
        words += QLatin1Char('.');
    return words;
}

} // namespace

void RegisterPictureFormat(const QString& extension, const QString& description, PictureKind kind)
{
    formatTable().insert(extension.toLower(), {description, kind});
}

PictureKind PictureKindOf(const QString& extension)
{
    const auto it = formatTable().constFind(extension.toLower());
    return it == formatTable().cend() ? PictureKind::None : it->kind;
}

Picture Picture::Load(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    const PictureKind kind = PictureKindOf(extension);
    if (kind == PictureKind::None)
        throw PictureError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    QString refusal;
    // The program's own pictures are compiled in: no file of the system, nothing to guard.
    std::unique_ptr<QFile> file;
    if (path.startsWith(QLatin1String(":/"))) {
        file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly)) {
            refusal = file->errorString();
            file.reset();
        }
    } else {
        file = OpenRegularFile(path, &refusal);
    }
    if (!file)
        throw PictureError(QStringLiteral("Cannot open file \"%1\". %2").arg(shown(path), refusal));
    if (kind == PictureKind::Metafile)
        throw PictureError(QStringLiteral("Metafile pictures (.%1) cannot be shown on this system.")
                               .arg(extension));
    // The size is known before a byte is read, so a huge file costs nothing.
    if (file->size() > kMaxPictureFileBytes)
        throw PictureError(
            QStringLiteral("The picture file \"%1\" is too large: %2. Picture files "
                           "of up to %3 are taken.")
                .arg(shown(path), FileSizeText(file->size()), FileSizeText(kMaxPictureFileBytes)));
    const QByteArray bytes = file->readAll();
    const QString invalid =
        QStringLiteral("The file \"%1\" is not a valid %2.").arg(shown(path), kindName(kind));
    if (file->error() != QFileDevice::NoError)
        throw PictureError(invalid);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat(kind));
    const auto tooLarge = [&](QSize size) {
        return PictureError(QStringLiteral("The picture \"%1\" is too large: %2 x %3 pixels. "
                                           "Pictures of up to %4 million pixels are taken.")
                                .arg(shown(path))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(kMaxPicturePixels / 1'000'000));
    };
    // The header gives the size, so the pixels are not decoded when there are too many.
    // (A bitmap stored from the top has a negative height.)
    const QSize told = reader.size();
    const bool headerRead = told.width() > 0 && told.height() != 0;
    const QSize size(told.width(), qAbs(told.height()));
    if (headerRead && pixelsOf(size) > kMaxPicturePixels)
        throw tooLarge(size);
    if (headerRead && (!BitmapIsWhole(bytes) || !JpegIsWhole(bytes)))
        throw PictureError(
            QStringLiteral("The picture file \"%1\" is damaged: it ends before the picture does.")
                .arg(shown(path)));
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(invalid);
    DefineUnwrittenPixels(bytes, image);
    if (pixelsOf(image.size()) > kMaxPicturePixels) // a reader that cannot tell the size first
        throw tooLarge(image.size());
    return Picture(kind, std::move(image));
}

void Picture::SaveToFile(const QString& path) const
{
    if (IsNull())
        return;
    const QByteArray bytes = encode(*this);
    if (bytes.isEmpty())
        throw PictureError(QStringLiteral("The %1 cannot be written to \"%2\".")
                               .arg(kindName(m_kind), shown(path)));
    const std::filesystem::path target(path.toStdU16String());
    std::error_code why;
    if (!gamefolder::WriteFileAtomically(target, std::string_view(bytes.constData(), bytes.size()),
                                         &why))
        throw PictureError(QStringLiteral("Cannot create file \"%1\". %2")
                               .arg(shown(path), whyNotWritten(path, why)));
}

Picture Picture::AsBitmap() const
{
    if (IsNull() || m_kind == PictureKind::Bitmap)
        return *this;
    QImage flat(m_image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, m_image);
    painter.end();
    return Picture(PictureKind::Bitmap, std::move(flat));
}

} // namespace platform
