// The front-end's own configuration: where the game's web site is, whom players write
// to, and the hash of the browser password. None of it lives in the settings file.
//
// AzureCryptTablet.ini, an INI file read like the settings file:
//
//   [Tablet]
//   SiteBase=https://kestravale.example
//   ContactAddress=adventurers@kestravale.example
//   BrowserPasswordHash=pbkdf2-sha256$<iterations>$<salt>$<hash>
//
// Each key is looked up on its own, first in the game folder's file, then in the file
// beside the program, then in the installed program's data folder (share/azurecrypt-tablet
// beside its bin/), then among the built-in values: a file that sets only some keys
// leaves the others to the next source. A key that is missing or empty falls through;
// so does a contact address that is not a plain address. A site base is where requests
// go, so it is never replaced: the first file that sets one decides, and a value that is
// not an http or https address of a host and port is an error (naming the file and the
// value) whenever a web address is needed; nothing is requested then. There is no
// built-in password: without a hash the browser gate never opens. A hash that can never
// match (e.g. "none") in the game folder's file closes the gate even when the program's
// file names a password.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gamefolder {

inline constexpr std::string_view kFrontEndConfigFile = "\\AzureCryptTablet.ini";
inline constexpr std::string_view kFrontEndConfigName = "AzureCryptTablet.ini";
inline constexpr std::string_view kFrontEndSection = "Tablet";

inline constexpr std::string_view kDefaultSiteBase = "https://kestravale.example";
inline constexpr std::string_view kDefaultContactAddress = "adventurers@kestravale.example";

// A configuration that cannot be used for what is asked of it, with a message for the
// player.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrontEndConfig {
    // Scheme, host and optional port of the game's web site, without a trailing slash;
    // empty when the configured one is unusable.
    std::string siteBase;
    // Why the configured site base cannot be used; empty when it can.
    std::string siteBaseProblem;
    // The e-mail address players write to.
    std::string contactAddress;
    // The stored hash of the browser password; empty when none is configured.
    std::string browserPasswordHash;
};

// The configuration, read from `gameDir` (GameDir) and `programDir` (the folder that
// holds the program). The program reads it once per start, before its windows are made,
// and hands it to them: a change to the files takes effect at the next start.
FrontEndConfig LoadFrontEndConfig(std::string_view gameDir,
                                  const std::filesystem::path& programDir);

// The site base followed directly by `path` (one of the web paths below). Throws
// ConfigError with the site base's problem when it is unusable.
std::string WebAddress(const FrontEndConfig& config, std::string_view path);

} // namespace gamefolder

// The paths of the game's web site, each joined to the site base.
namespace gamefolder::web {
// Plain text: the visitor counter, a decimal integer as the whole body.
inline constexpr std::string_view kCounterText = "/kestravale/szamlalo/szamlalo.txt";
// Shown by the browser when the counter has just been fetched.
inline constexpr std::string_view kCounterPage = "/kestravale/szamlalo/hieroglyph.php";
// Shown by the browser when a visitor number is already stored.
inline constexpr std::string_view kHieroglyphPicture = "/kestravale/hieroglifa.jpg";
// The initial text of the web page screen's address field.
inline constexpr std::string_view kAddressFieldStart = "/kestravale/hieroglyph.jpg";
// The adventurers' gallery.
inline constexpr std::string_view kGalleryPage = "/kestravale/adventurers.html";
// Contents page of the calendar add-on.
inline constexpr std::string_view kCalendarContents = "/orblendarium/tartalomjegyzek.html";
} // namespace gamefolder::web
