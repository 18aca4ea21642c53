// The system's own font configuration, where it has one that the font database reads when
// it is first used (fontconfig): its configuration files and font caches.
#pragma once

namespace kit {

// Loads that configuration now, so that the font database finds it ready; safe on any
// thread, also before the application object exists. Does nothing where there is none to
// load.
void LoadSystemFontConfig();

} // namespace kit
