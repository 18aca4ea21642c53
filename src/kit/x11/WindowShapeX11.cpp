// X11: the window's bounding shape set through the SHAPE extension, as Qt itself sets the
// mask, but with rectangles in the screen's pixels. Wayland takes no shape from a client:
// there the window draws its own transparency. The extension's client library is the
// one Qt's X11 platform already has loaded; it is looked up only when a window is shaped
// on a fine screen, so the program does not link it and an ordinary start never opens it.
#include "kit/WindowShape.h"

#include <QGuiApplication>
#include <QWidget>

#include <dlfcn.h>

#include <cstdint>
#include <vector>

namespace kit {

namespace {

struct xcb_connection;
struct Rectangle { // xcb_rectangle_t
    std::int16_t x, y;
    std::uint16_t width, height;
};
struct Cookie { // xcb_void_cookie_t
    unsigned int sequence;
};
// xcb_shape_rectangles(connection, operation, kind, ordering, window, x, y, count, rects)
using ShapeRectangles = Cookie (*)(xcb_connection*, std::uint8_t, std::uint8_t, std::uint8_t,
                                   std::uint32_t, std::int16_t, std::int16_t, std::uint32_t,
                                   const Rectangle*);
using Flush = int (*)(xcb_connection*);
constexpr std::uint8_t kSet = 0;      // XCB_SHAPE_SO_SET
constexpr std::uint8_t kBounding = 0; // XCB_SHAPE_SK_BOUNDING
constexpr std::uint8_t kUnsorted = 0; // XCB_CLIP_ORDERING_UNSORTED

template <typename Function> Function Find(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    return handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
}

} // namespace

bool SetDeviceMask(QWidget* window, const QRegion& devicePixels)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle())
        return false;
    static const ShapeRectangles shape =
        Find<ShapeRectangles>("libxcb-shape.so.0", "xcb_shape_rectangles");
    static const Flush flush = Find<Flush>("libxcb.so.1", "xcb_flush");
    if (!shape || !flush)
        return false;
    std::vector<Rectangle> rects;
    for (const QRect& r : devicePixels)
        rects.push_back({std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                         std::uint16_t(r.height())});
    auto* connection = reinterpret_cast<xcb_connection*>(x11->connection());
    shape(connection, kSet, kBounding, kUnsorted, std::uint32_t(window->winId()), 0, 0,
          std::uint32_t(rects.size()), rects.data());
    flush(connection);
    return true;
}

bool ShapeIsDrawn()
{
    // "wayland", "wayland-egl", "wayland-brcm": every flavour of Qt's Wayland plugin.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace kit
