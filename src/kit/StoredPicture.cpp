#include "kit/StoredPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <future>
#include <map>
#include <mutex>
#include <system_error>

namespace kit {

namespace {

QImage decode(const QString& resourcePath)
{
    QImageReader reader(resourcePath, QFileInfo(resourcePath).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Pictures being decoded ahead, until they are taken.
struct Ahead {
    std::mutex lock;
    std::map<QString, std::future<QImage>> pictures;
};

Ahead& ahead()
{
    static Ahead instance;
    return instance;
}

} // namespace

QPixmap StoredPicture(const QString& resourcePath)
{
    std::future<QImage> decoding;
    {
        Ahead& a = ahead();
        const std::lock_guard<std::mutex> hold(a.lock);
        if (const auto found = a.pictures.find(resourcePath); found != a.pictures.end()) {
            decoding = std::move(found->second);
            a.pictures.erase(found);
        }
    }
    return QPixmap::fromImage(decoding.valid() ? decoding.get() : decode(resourcePath));
}

void DecodeAhead(const QString& resourcePath)
{
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    if (a.pictures.count(resourcePath))
        return;
    try {
        a.pictures.emplace(resourcePath, std::async(std::launch::async, decode, resourcePath));
    } catch (const std::system_error&) {
        // No thread to be had: the picture is decoded when it is asked for.
    }
}

void FinishDecodingAhead()
{
    std::map<QString, std::future<QImage>> untaken;
    {
        Ahead& a = ahead();
        const std::lock_guard<std::mutex> hold(a.lock);
        untaken.swap(a.pictures);
    }
    // Each future waits for its thread as it goes.
}

} // namespace kit
