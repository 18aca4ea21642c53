#include "kit/StoredPicture.h"

#include "kit/Ahead.h"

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

CompactPicture decodeCompact(const QString& resourcePath)
{
    return CompactPicture(decode(resourcePath));
}

// Pictures being decoded ahead, until they are taken.
struct Ahead {
    std::mutex lock;
    std::map<QString, std::future<CompactPicture>> pictures;
};

Ahead& ahead()
{
    static Ahead instance;
    return instance;
}

// The picture decoded ahead, taken; none when it was not.
std::future<CompactPicture> takeAhead(const QString& resourcePath)
{
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    std::future<CompactPicture> decoding;
    if (const auto found = a.pictures.find(resourcePath); found != a.pictures.end()) {
        decoding = std::move(found->second);
        a.pictures.erase(found);
    }
    return decoding;
}

} // namespace

QPixmap StoredPicture(const QString& resourcePath)
{
    return QPixmap::fromImage(StoredImage(resourcePath));
}

QImage StoredImage(const QString& resourcePath)
{
    std::future<CompactPicture> decoding = takeAhead(resourcePath);
    return decoding.valid() ? decoding.get().ToImage() : decode(resourcePath);
}

CompactPicture StoredCompactPicture(const QString& resourcePath)
{
    std::future<CompactPicture> decoding = takeAhead(resourcePath);
    return decoding.valid() ? decoding.get() : decodeCompact(resourcePath);
}

void DecodeAhead(const QString& resourcePath)
{
    ClaimMainThread();
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    if (a.pictures.count(resourcePath))
        return;
    try {
        a.pictures.emplace(resourcePath,
                           std::async(std::launch::async, decodeCompact, resourcePath));
    } catch (const std::system_error&) {
        // No thread to be had: the picture is decoded when it is asked for.
    }
}

void FinishDecodingAhead()
{
    std::map<QString, std::future<CompactPicture>> untaken;
    {
        Ahead& a = ahead();
        const std::lock_guard<std::mutex> hold(a.lock);
        untaken.swap(a.pictures);
    }
    // Each future waits for its thread as it goes.
}

} // namespace kit
