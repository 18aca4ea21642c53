// Linux and other Unix desktops: before Qt picks its Wayland plugin, the display is asked
// once whether it has an input seat. The Wayland client library is looked up only for a
// start on a Wayland display, so the program does not link it and a start on X11 never
// opens it.
#include "platform/WindowSystem.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The few calls of libwayland-client used here (wayland-client-core.h).
struct wl_display;
struct wl_proxy;
struct wl_interface;
using Connect = wl_display* (*)(const char*);
using Disconnect = void (*)(wl_display*);
using Roundtrip = int (*)(wl_display*);
using MarshalConstructor = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, ...);
using AddListener = int (*)(wl_proxy*, void (**)(void), void*);
using Destroy = void (*)(wl_proxy*);
constexpr std::uint32_t kGetRegistry = 1; // WL_DISPLAY_GET_REGISTRY

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether Qt will take its Wayland plugin: it does when a Wayland display is named and no
// other platform is asked for, whatever else (an X display) is there too.
bool StartsOnWayland()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "wayland", 7) != 0)
        return false;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return IsSet("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
}

void OnGlobal(void* data, void*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "wl_seat") == 0)
        *static_cast<bool*>(data) = true;
}

void OnGlobalRemoved(void*, void*, std::uint32_t) {}

// True when the display announces a seat, false when it does not; also true where the
// display cannot be asked (Qt then meets whatever it meets on its own).
bool DisplayHasSeat()
{
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return true;
    const auto connect = reinterpret_cast<Connect>(dlsym(library, "wl_display_connect"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
    const auto roundtrip = reinterpret_cast<Roundtrip>(dlsym(library, "wl_display_roundtrip"));
    const auto marshal =
        reinterpret_cast<MarshalConstructor>(dlsym(library, "wl_proxy_marshal_constructor"));
    const auto addListener = reinterpret_cast<AddListener>(dlsym(library, "wl_proxy_add_listener"));
    const auto destroy = reinterpret_cast<Destroy>(dlsym(library, "wl_proxy_destroy"));
    const auto* registryInterface =
        static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
    if (!connect || !disconnect || !roundtrip || !marshal || !addListener || !destroy ||
        !registryInterface)
        return true;
    wl_display* display = connect(nullptr);
    if (!display)
        return true;
    bool seat = false, asked = false;
    if (wl_proxy* registry = marshal(reinterpret_cast<wl_proxy*>(display), kGetRegistry,
                                     registryInterface, nullptr)) {
        // wl_registry_listener: global, global_remove.
        void (*listener[])(void) = {reinterpret_cast<void (*)(void)>(&OnGlobal),
                                    reinterpret_cast<void (*)(void)>(&OnGlobalRemoved)};
        asked = addListener(registry, listener, &seat) == 0 && roundtrip(display) >= 0;
        destroy(registry);
    }
    disconnect(display);
    // The library stays loaded: Qt's Wayland plugin loads it again right after.
    return seat || !asked;
}

} // namespace

void PrepareWindowSystem()
{
    // An input method the player chose is left alone.
    if (std::getenv("QT_IM_MODULE") || !StartsOnWayland())
        return;
    if (!DisplayHasSeat())
        // No such module exists: Qt makes no input context at all. Programs the tablet
        // starts inherit it, and on this display they have no keyboard either.
        setenv("QT_IM_MODULE", "none", 0);
}

} // namespace platform
