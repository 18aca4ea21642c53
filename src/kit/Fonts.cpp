#include "kit/Fonts.h"

#include "kit/BoldFace.h"
#include "kit/SystemFontConfig.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <fstream>
#include <future>
#include <mutex>
#include <system_error>

namespace kit {

namespace {

// Read without Qt's file classes: the thread that reads ahead may run before the
// application object exists. In one piece, straight into the array that keeps it: the
// files are read while Qt starts, and memory touched twice is time taken from it. A file
// whose size cannot be told (not a plain file) or that no font comes near is not read.
QByteArray ReadFile(const char* path)
{
    constexpr std::streamoff kLargestFont = 16 << 20;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kLargestFont || !file.seekg(0))
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!file.read(bytes.data(), size))
        return {};
    return bytes;
}

// The look-alike Tahoma's two faces, the bold one prepared (kit/BoldFace.h); both empty
// without the regular one.
struct FontFiles {
    QByteArray regular;
    QByteArray bold;
};

FontFiles ReadFontFiles()
{
    FontFiles files{ReadFile("/usr/share/wine/fonts/tahoma.ttf"), {}};
    if (!files.regular.isEmpty())
        if (const QByteArray bold = ReadFile("/usr/share/wine/fonts/tahomabd.ttf"); !bold.isEmpty())
            files.bold = PrepareBoldFace(files.regular, bold);
    return files;
}

// The files being read ahead, until LoadProgramFonts takes them.
struct Ahead {
    std::mutex lock;
    std::future<FontFiles> files;
};

Ahead& ahead()
{
    static Ahead instance;
    return instance;
}

// The reading ahead, taken: none when nothing reads ahead (any more).
std::future<FontFiles> TakeAhead()
{
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    return std::move(a.files);
}

} // namespace

FontsAhead::FontsAhead()
{
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    try {
        a.files = std::async(std::launch::async, [] {
            LoadSystemFontConfig();
            return ReadFontFiles();
        });
    } catch (const std::system_error&) {
        // No thread to be had: LoadProgramFonts reads the files itself.
    }
}

FontsAhead::~FontsAhead()
{
    // An untaken future waits for its thread as it goes.
    TakeAhead();
}

void FontsAhead::Finish() const
{
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> hold(a.lock);
    if (a.files.valid())
        a.files.wait();
}

void LoadProgramFonts()
{
    // Wine ships a metric-compatible free Tahoma. Its bold face has the advance widths of
    // Windows' bold Tahoma, which the fixed widths of bold labels and the places of the
    // texts that follow bold ones were made for, but not its weight; emboldening the
    // regular face gives the weight without the widths, about an eighth narrower. So bold
    // text is drawn at the bold face's advances and emboldened (kit/BoldFace.h).
    std::future<FontFiles> reading = TakeAhead();
    const FontFiles files = reading.valid() ? reading.get() : ReadFontFiles();
    if (!files.regular.isEmpty()) {
        QFontDatabase::addApplicationFontFromData(files.regular);
        if (!files.bold.isEmpty())
            QFontDatabase::addApplicationFontFromData(files.bold);
    }
    // Text that names no font of its own (message boxes, tooltips, and every line edit's
    // first layout, made before the edit takes its window's font) is drawn in the window
    // font: one set of glyphs less to load and shape at start.
    QApplication::setFont(WindowFont());
}

QFont WindowFont()
{
    // Wine's "MS Sans Serif" is a single bitmap size without a bold face, so bold group
    // captions would come out regular. Windows itself draws the old bitmap font with a
    // scalable sans serif today; Tahoma is the closest one we have. They are named in the
    // font itself rather than as substitutes of "MS Sans Serif": Qt looks substitutes up
    // under a lower-cased name, which is another font to Qt's cache than the "Tahoma" of
    // the other texts, so the same glyphs would be loaded twice.
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

QFont Tahoma(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace kit
