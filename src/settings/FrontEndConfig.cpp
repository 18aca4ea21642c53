#include "settings/FrontEndConfig.h"

#include "gamefolder/GamePaths.h"
#include "gamefolder/IgnoringCase.h"
#include "settings/ProfileFile.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace gamefolder {

namespace fs = std::filesystem;

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The site base is put in front of paths and handed to the desktop's browser, so only a
// plain http or https address is taken: anything else (a file: or javascript: address,
// blanks, a query or fragment that would swallow the path) could make those launches
// open something other than the game's web site.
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
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty() || host.find('@') != std::string_view::npos)
        return std::nullopt;
    constexpr std::string_view kRefused = "\"<>\\^`{|}?#";
    for (const char c : rest) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || kRefused.find(c) != std::string_view::npos)
            return std::nullopt;
    }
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

FrontEndConfig LoadFrontEndConfig(const fs::path& programDir)
{
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path inGameFolder = NativePath(GamePath(kFrontEndConfigFile));
    if (fs::is_regular_file(inGameFolder, ec))
        files.push_back(inGameFolder);
    const fs::path besideProgram = programDir / kFrontEndConfigName;
    if (fs::is_regular_file(besideProgram, ec) && !fs::equivalent(besideProgram, inGameFolder, ec))
        files.push_back(besideProgram);

    // The first usable value of a key, in the order of `files`.
    const auto lookUp = [&files](std::string_view key, auto usable) -> std::optional<std::string> {
        for (const fs::path& file : files) {
            if (auto value = usable(settings::ReadProfileString(file, kFrontEndSection, key)))
                return value;
        }
        return std::nullopt;
    };

    FrontEndConfig config;
    config.siteBase = lookUp("SiteBase", usableSiteBase).value_or(std::string(kDefaultSiteBase));
    config.contactAddress = lookUp("ContactAddress", usableContactAddress)
                                .value_or(std::string(kDefaultContactAddress));
    config.browserPasswordHash = lookUp("BrowserPasswordHash", anyPasswordHash).value_or("");
    return config;
}

std::string WebAddress(const FrontEndConfig& config, std::string_view path)
{
    std::string address = config.siteBase;
    address.append(path);
    return address;
}

} // namespace gamefolder
