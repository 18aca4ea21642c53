// The contract between the program and its browser module. The module's plugin instance
// is itself a platform::Browser; the program finds it by this interface name and never
// links the browser engine.
#pragma once

#include "platform/Browser.h"

#include <QtPlugin>

namespace platform {

// The module's file name in the modules folder, without prefix or suffix.
inline constexpr char kBrowserModule[] = "browser";

} // namespace platform

#define AZC_BROWSER_IID "org.kestravale.tablet.Browser/1"
Q_DECLARE_INTERFACE(platform::Browser, AZC_BROWSER_IID)
