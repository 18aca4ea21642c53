// The one table of the program's own pictures. azc-artgen draws exactly what it lists
// and writes the resource list from it; the program opens the pictures by these names.
// Standard C++ only, so the generator and the program read the very same table, and an
// icon size that is never drawn does not compile.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace art {

// Every picture and icon of the table is drawn at each of these scales: the ordinary set,
// and the set for screens with twice the pixels, the same drawing made again at twice the
// resolution (never an enlargement). Sizes and positions are those of the ordinary set,
// in logical pixels, at every scale.
inline constexpr int kScales[] = {1, 2};

// The file of a picture at `scale`: the file itself at scale 1, else "<name>@<scale>x.<ext>"
// beside it, as Qt names the pictures for screens of that many pixels per logical one.
inline std::string ScaledFile(std::string_view file, int scale)
{
    if (scale == 1)
        return std::string(file);
    const size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        dot = file.size();
    return std::string(file.substr(0, dot)) + '@' + std::to_string(scale) + 'x' +
           std::string(file.substr(dot));
}

// The single pictures, each drawn once at its own size.
enum class Picture {
    Skin,
    Desktop,
    GameScreen,
    Mail,
    WebPage,
    HandCursor,
    PortraitFemale,
    PortraitMale,
    HeroineBesideDefault,
    HeroineBesideOwn,
    SurvivorFront,
    SurvivorBack,
    ClassicFront,
    ClassicBack,
};

struct PictureEntry {
    Picture picture;
    std::string_view file; // its extension names its kind
};

inline constexpr PictureEntry kPictures[] = {
    {Picture::Skin, "skin.bmp"},              // the tablet frame, 802 x 627, 24-bit bitmap
    {Picture::Desktop, "desktop.jpg"},        // the desktop, 642 x 482, JPEG
    {Picture::GameScreen, "gamescreen.bmp"},  // the game's menu on a map, 642 x 482
    {Picture::Mail, "mail.bmp"},              // the mail screen, 642 x 482
    {Picture::WebPage, "webpage.bmp"},        // the web page screen, 642 x 482
    {Picture::HandCursor, "cursor-hand.png"}, // 32 x 32 with alpha
    // The player settings window: 160 x 120 portraits, 24-bit bitmaps, and the heroine at
    // full length in each outfit, 120 x 218 JPEGs.
    {Picture::PortraitFemale, "portrait-female.bmp"},
    {Picture::PortraitMale, "portrait-male.bmp"},
    {Picture::HeroineBesideDefault, "heroine-beside-default.bmp"},
    {Picture::HeroineBesideOwn, "heroine-beside-own.bmp"},
    {Picture::SurvivorFront, "outfit-survivor-front.jpg"},
    {Picture::SurvivorBack, "outfit-survivor-back.jpg"},
    {Picture::ClassicFront, "outfit-classic-front.jpg"},
    {Picture::ClassicBack, "outfit-classic-back.jpg"},
};

// Square icons with alpha, drawn at each of their sizes as "<stem>-<size>.png".
enum class Icon { Heroine, Globe };

inline constexpr int kHeroineSizes[] = {16, 32, 48, 64, 128, 256};
inline constexpr int kGlobeSizes[] = {16, 32, 48, 128, 256};

struct IconEntry {
    Icon icon;
    std::string_view stem;
    std::span<const int> sizes;
};

inline constexpr IconEntry kIcons[] = {
    {Icon::Heroine, "heroine", kHeroineSizes},
    {Icon::Globe, "globe", kGlobeSizes},
};

constexpr std::string_view FileOf(Picture picture)
{
    for (const PictureEntry& entry : kPictures)
        if (entry.picture == picture)
            return entry.file;
    return {};
}

constexpr const IconEntry& EntryOf(Icon icon)
{
    for (const IconEntry& entry : kIcons)
        if (entry.icon == icon)
            return entry;
    return kIcons[0];
}

constexpr bool IsDrawn(Icon icon, int size)
{
    for (int drawn : EntryOf(icon).sizes)
        if (drawn == size)
            return true;
    return false;
}

// A size at which the table draws icon `I`. It converts from a plain number only at
// compile time, and only from a number the table lists: HeroineSize{24} is a build error.
template <Icon I> class DrawnSize {
public:
    consteval DrawnSize(int pixels) : m_pixels(pixels)
    {
        if (!IsDrawn(I, pixels))
            throw "this icon is never drawn at that size: add the size to its table";
    }
    constexpr int pixels() const { return m_pixels; }

private:
    int m_pixels;
};

using HeroineSize = DrawnSize<Icon::Heroine>;
using GlobeSize = DrawnSize<Icon::Globe>;

} // namespace art
