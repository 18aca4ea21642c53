// Pictures that keep their kind. A picture read from a file is a bitmap, a JPEG, an icon
// or a metafile, chosen by the file's extension from one process-wide table; saving
// writes the picture's own kind whatever the target's extension says.
#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>

namespace platform {

enum class PictureKind { None, Bitmap, Jpeg, Icon, Metafile };

// A failure to read or write a picture, with a message for the player.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class Picture {
public:
    Picture() = default;
    Picture(PictureKind kind, QImage image) : m_kind(kind), m_image(std::move(image)) {}

    // A picture of `kind` read from `path`. Throws PictureError for an extension that is
    // not in the table ("Unknown picture file extension (.xyz)"), a file that cannot be
    // opened or is no regular file (a pipe, a device, a folder), a file or a picture too
    // large (over 100 MB, over 25 million pixels by its header), a bitmap or JPEG that
    // ends before its picture does, or content that is not a picture of that kind.
    static Picture Load(const QString& path);

    // Writes the picture in its own kind: a bitmap as a 24-bit BMP, a JPEG as JPEG
    // data, an icon as an icon. The file is replaced as a whole or left as it was; a
    // read-only file or folder is refused. Throws PictureError on any failure. A picture
    // without a graphic writes nothing.
    void SaveToFile(const QString& path) const;

    // The same picture as a bitmap at its own size (transparent parts laid on white).
    Picture AsBitmap() const;

    // True when the picture holds no graphic at all.
    bool IsNull() const { return m_kind == PictureKind::None; }
    PictureKind Kind() const { return m_kind; }
    const QImage& Image() const { return m_image; }
    QSize Size() const { return m_image.size(); }

private:
    PictureKind m_kind = PictureKind::None;
    QImage m_image;
};

// Adds `extension` (without a dot, any letter case) to the table of picture files as
// `kind`. Process-wide and lasting; registering the same extension again only renames it.
void RegisterPictureFormat(const QString& extension, const QString& description, PictureKind kind);

// The kind the table gives `extension`, or PictureKind::None when it has none.
PictureKind PictureKindOf(const QString& extension);

} // namespace platform
