#include "kit/Icons.h"

#include "art/Art.h"
#include "kit/PictureSet.h"
#include "kit/StoredPicture.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

namespace {

// An icon whose pictures are decoded the first time one is asked for. Most windows are
// made at start and shown late or never; the icon of a window that is never shown is
// never decoded. Every question but the list of sizes goes to the icon made of the
// decoded pictures: every size in the ordinary set, and where a screen has twice the
// pixels or more, in the fine set too, as QIcon::addFile would add "@2x" files, so the
// icon picks what suits the screen it is drawn on. Ordinary screens open only the
// ordinary set.
class StoredIconEngine : public QIconEngine {
public:
    using Files = std::vector<std::pair<int, QString>>; // size in pixels, resource path

    explicit StoredIconEngine(Files files)
        : m_files(std::make_shared<const Files>(std::move(files)))
    {
    }

    QIconEngine* clone() const override { return new StoredIconEngine(*this); }
    QString key() const override { return QStringLiteral("azc-stored"); }
    bool isNull() override { return m_files->empty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return decoded().availableSizes(mode, state);
        QList<QSize> sizes;
        for (const auto& [pixels, path] : *m_files)
            sizes << QSize(pixels, pixels);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return decoded().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().addPixmap(pixmap, mode, state);
    }

private:
    QIcon& decoded()
    {
        if (!m_decoded) {
            m_decoded.emplace();
            const bool fine = PictureSetFor(qApp->devicePixelRatio()) == 2;
            for (const auto& [pixels, path] : *m_files) {
                const QPixmap picture = StoredPicture(path);
                if (!picture.isNull())
                    m_decoded->addPixmap(picture);
                if (fine) {
                    const QPixmap twice = LoadPicture(path, 2);
                    if (!twice.isNull() && twice.devicePixelRatio() == 2)
                        m_decoded->addPixmap(twice);
                }
            }
        }
        return *m_decoded;
    }

    std::shared_ptr<const Files> m_files;
    std::optional<QIcon> m_decoded;
};

template <typename Size> QIcon iconFrom(art::Icon which, std::initializer_list<Size> sizes)
{
    StoredIconEngine::Files files;
    for (Size size : sizes)
        files.emplace_back(size.pixels(), art::IconPath(which, size.pixels()));
    return QIcon(new StoredIconEngine(std::move(files)));
}

} // namespace

QIcon HeroineIcon(std::initializer_list<art::HeroineSize> sizes)
{
    return iconFrom(art::Icon::Heroine, sizes);
}

QIcon GlobeIcon(std::initializer_list<art::GlobeSize> sizes)
{
    return iconFrom(art::Icon::Globe, sizes);
}

} // namespace kit
