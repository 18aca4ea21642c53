// One of the program's own pictures as a control shows it: decoded when the control is
// first drawn rather than when it is made (most screens are hidden at start, and many are
// never opened), from the set that suits the pixel ratio of the screen it is drawn on,
// and decoded again only should the control be drawn at another ratio.
#pragma once

#include "kit/CompactPicture.h"
#include "kit/PictureSet.h"

#include <QPixmap>
#include <QString>

#include <type_traits>

namespace kit {

// `Picture` is how it is held: a QPixmap (kit::LoadPicture), or a CompactPicture for a
// large one that stays in memory (kit::LoadCompactPicture).
template <typename Picture> class PictureAtRatio {
    static_assert(std::is_same_v<Picture, QPixmap> || std::is_same_v<Picture, CompactPicture>);

public:
    PictureAtRatio() = default;
    explicit PictureAtRatio(QString path) : m_path(std::move(path)) {}
    // A picture of which only `seen` shows (kit::SeenPart): scaled, its edge takes
    // nothing from outside that part.
    PictureAtRatio(QString path, SeenPart seen)
        requires std::is_same_v<Picture, CompactPicture>
        : m_path(std::move(path)), m_seen(std::move(seen))
    {
    }

    // Shows the picture at `path` (one of art's resource paths) from now on, or none for
    // an empty one; what was decoded before is let go.
    void SetPath(QString path)
    {
        m_path = std::move(path);
        m_picture = {};
        m_ratio = 0;
    }
    bool IsEmpty() const { return m_path.isEmpty(); }

    // The ratio the picture was last decoded for; 0 before it first was.
    qreal Ratio() const { return m_ratio; }
    // True when For(ratio) would decode: not decoded yet, or for another ratio.
    bool NeedsDecoding(qreal ratio) const { return !m_path.isEmpty() && ratio != m_ratio; }

    // The picture for a screen of `ratio` (kit::LoadPicture says which set and how it is
    // scaled), decoded now if it has not been for that ratio. Null for an empty path, and
    // for a picture that is missing: it is not looked for again at the same ratio.
    const Picture& For(qreal ratio)
    {
        if (NeedsDecoding(ratio)) {
            m_ratio = ratio;
            if constexpr (std::is_same_v<Picture, CompactPicture>)
                m_picture = m_seen ? LoadCompactPicture(m_path, ratio, m_seen)
                                   : LoadCompactPicture(m_path, ratio);
            else
                m_picture = LoadPicture(m_path, ratio);
        }
        return m_picture;
    }

private:
    QString m_path;
    SeenPart m_seen;
    Picture m_picture;
    qreal m_ratio = 0;
};

} // namespace kit
