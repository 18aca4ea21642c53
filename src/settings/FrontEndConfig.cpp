#include "settings/FrontEndConfig.h"

#include "gamefolder/GamePaths.h"
#include "gamefolder/IgnoringCase.h"
#include "settings/Installation.h"
#include "settings/ProfileFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace settings {

namespace fs = std::filesystem;

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool allOf(std::string_view text, bool (*test)(char))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

// A host name of letters, digits and hyphens in dot-separated labels (an IPv4 address is
// one too). Non-ASCII names are not taken: without an IDNA conversion they would not
// make a valid address.
bool isHostName(std::string_view host)
{
    if (host.empty() || host.size() > 253)
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            !allOf(label, [](char c) { return isAsciiAlnum(c) || c == '-'; }))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool isIPv4(std::string_view text)
{
    int parts = 0;
    for (std::size_t start = 0;; ++parts) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot - start);
        if (part.empty() || part.size() > 3 || !allOf(part, isDigit) ||
            std::stoi(std::string(part)) > 255)
            return false;
        if (dot == std::string_view::npos)
            return parts == 3;
        start = dot + 1;
    }
}

// The text inside the brackets of an IPv6 host: eight groups of up to four hex digits,
// or fewer around one "::", the last two groups possibly an IPv4 address.
bool isIPv6(std::string_view text)
{
    const std::size_t gap = text.find("::");
    if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos)
        return false;
    int groups = 0;
    const auto countGroups = [&groups](std::string_view part, bool mayEndInIPv4) {
        if (part.empty())
            return true;
        for (std::size_t start = 0;;) {
            const std::size_t colon = part.find(':', start);
            const std::string_view group = part.substr(start, colon - start);
            if (colon == std::string_view::npos && mayEndInIPv4 && isIPv4(group)) {
                groups += 2;
                return true;
            }
            if (group.empty() || group.size() > 4 || !allOf(group, isHexDigit))
                return false;
            ++groups;
            if (colon == std::string_view::npos)
                return true;
            start = colon + 1;
        }
    };
    if (gap == std::string_view::npos)
        return countGroups(text, true) && groups == 8;
    return countGroups(text.substr(0, gap), false) && countGroups(text.substr(gap + 2), true) &&
           groups < 8;
}

// The site base is put in front of paths and handed to the desktop's browser, so it must
// be exactly a plain http or https address of a host: scheme, host (a name, an IPv4
// address or a bracketed IPv6 address), an optional port from 1 to 65535, and nothing
// after the host but slashes, which are dropped. Anything else (a file: or javascript:
// address, user information, a path, query or fragment that would swallow the web
// paths, a broken address) could make those launches open something other than the
// game's web site.
std::optional<std::string> usableSiteBase(std::string text)
{
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    std::string_view rest = text;
    if (gamefolder::StartsWithIgnoringCase(rest, "https://"))
        rest.remove_prefix(8);
    else if (gamefolder::StartsWithIgnoringCase(rest, "http://"))
        rest.remove_prefix(7);
    else
        return std::nullopt;
    std::string_view afterHost;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos || !isIPv6(rest.substr(1, close - 1)))
            return std::nullopt;
        afterHost = rest.substr(close + 1);
    } else {
        const std::size_t colon = rest.find(':');
        if (!isHostName(rest.substr(0, colon)))
            return std::nullopt;
        afterHost = colon == std::string_view::npos ? std::string_view() : rest.substr(colon);
    }
    if (afterHost.empty())
        return text;
    const std::string_view port = afterHost.substr(1);
    if (!afterHost.starts_with(':') || port.size() > 5 || !allOf(port, isDigit))
        return std::nullopt;
    const int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535)
        return std::nullopt;
    return text;
}

// The contact address ends up in a "mailto:" link with further fields after it, so it
// must be a plain address that cannot add fields ("?", "&") or escapes ("%") of its own.
std::optional<std::string> usableContactAddress(std::string text)
{
    const std::size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == text.size() ||
        text.find('@', at + 1) != std::string::npos)
        return std::nullopt;
    const auto localPart = [](char c) {
        return isAsciiAlnum(c) || c == '.' || c == '-' || c == '_' || c == '+';
    };
    const auto domainPart = [](char c) { return isAsciiAlnum(c) || c == '.' || c == '-'; };
    if (!std::all_of(text.begin(), text.begin() + at, localPart) ||
        !std::all_of(text.begin() + at + 1, text.end(), domainPart))
        return std::nullopt;
    return text;
}

// Whether a hash is well formed is for the password check to judge; an empty value
// simply means "not set here".
std::optional<std::string> anyPasswordHash(std::string text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

} // namespace

FrontEndConfig LoadFrontEndConfig(std::string_view gameDir, const fs::path& programDir)
{
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path inGameFolder = gamefolder::NativePath(gamefolder::GamePath(gameDir, kFrontEndConfigFile));
    if (fs::is_regular_file(inGameFolder, ec))
        files.push_back(inGameFolder);
    const fs::path besideProgram = programDir / kFrontEndConfigName;
    if (fs::is_regular_file(besideProgram, ec) && !fs::equivalent(besideProgram, inGameFolder, ec))
        files.push_back(besideProgram);
    // An installed program's defaults, e.g. /usr/share/azurecrypt-tablet; a program run
    // from its build folder has none.
    const fs::path installed = programDir / settings::installation::kDataFolder / kFrontEndConfigName;
    if (fs::is_regular_file(installed, ec))
        files.push_back(installed);

    // The first usable value of a key, in the order of `files`.
    const auto lookUp = [&files](std::string_view key, auto usable) -> std::optional<std::string> {
        for (const fs::path& file : files) {
            if (auto value = usable(settings::ReadProfileString(file, kFrontEndSection, key)))
                return value;
        }
        return std::nullopt;
    };

    FrontEndConfig config;
    config.siteBase = std::string(kDefaultSiteBase);
    // Where requests go is not guessed: the first file that names a site base decides,
    // and one it cannot use is reported when an address is needed.
    for (const fs::path& file : files) {
        const std::string value = settings::ReadProfileString(file, kFrontEndSection, "SiteBase");
        if (value.empty())
            continue;
        if (std::optional<std::string> usable = usableSiteBase(value)) {
            config.siteBase = *usable;
        } else {
            config.siteBase.clear();
            const std::u8string path = file.u8string();
            config.siteBaseProblem =
                "The web site address SiteBase=" + value + " in \"" +
                std::string(path.begin(), path.end()) +
                "\" is not usable: it must be http:// or https:// and a host name or address, "
                "with nothing after it but an optional :port";
        }
        break;
    }
    config.contactAddress = lookUp("ContactAddress", usableContactAddress)
                                .value_or(std::string(kDefaultContactAddress));
    config.browserPasswordHash = lookUp("BrowserPasswordHash", anyPasswordHash).value_or("");
    return config;
}

std::string WebAddress(const FrontEndConfig& config, std::string_view path)
{
    if (!config.siteBaseProblem.empty())
        throw ConfigError(config.siteBaseProblem);
    std::string address = config.siteBase;
    address.append(path);
    return address;
}

} // namespace settings
