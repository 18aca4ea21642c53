// azurecrypt-password-hash: turns the browser password into the line the front-end's
// configuration stores (BrowserPasswordHash= in AzureCryptTablet.ini). The password is
// read from standard input, never from the command line, where other users of the
// machine and the shell's history would see it.
#include "HiddenInput.h"
#include "platform/PasswordHash.h"

#include <QString>

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: azurecrypt-password-hash [--iterations N]\n"
    "\n"
    "Reads the browser password (eight decimal digits) from standard input, one line,\n"
    "and prints its salted hash. Put the printed line into AzureCryptTablet.ini:\n"
    "\n"
    "  [Tablet]\n"
    "  BrowserPasswordHash=<the printed line>\n"
    "\n"
    "At a terminal the password is asked for twice and not shown.\n"
    "  --iterations N   cost of one check (default: "; // finished in printUsage()

void printUsage(std::ostream& out)
{
    out << kUsage << platform::kDefaultPasswordIterations << ")\n";
}

// Nothing is trimmed: "1234567" fails on its length, and "1234 678" on the space.
bool isBrowserPassword(std::string_view text)
{
    return text.size() == 8 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Gives nullopt only when input ends before any character; an empty line comes back as an empty
// string, which isBrowserPassword() then refuses.
std::optional<std::string> readLine(const char* prompt, bool interactive)
{
    // Filled only at a terminal. Echo returns when the function does, so each call hides its own
    // entry.
    std::optional<HiddenInput> hidden;
    if (interactive) {
        // Prompts go to the error output, so that standard output carries the hash alone and can
        // be redirected.
        std::cerr << prompt << std::flush;
        hidden.emplace();
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    // The Enter that ended the entry was not echoed either, so the line break is written here.
    if (interactive)
        std::cerr << '\n';
    if (!got && line.empty())
        return std::nullopt;
    // A line ending in CR LF leaves the CR behind: "12345678\r" would count nine characters and be
    // refused.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int fail(const std::string& message)
{
    std::cerr << "azurecrypt-password-hash: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    int iterations = platform::kDefaultPasswordIterations;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printUsage(std::cout);
            return 0;
        }
        // As the last argument, with no number after it, --iterations falls through to the usage
        // text and status 2.
        if (arg == "--iterations" && i + 1 < argc) {
            const std::string_view count = argv[++i];
            const auto [end, error] =
                std::from_chars(count.data(), count.data() + count.size(), iterations);
            // from_chars stops without an error at the first character that is no digit, so
            // "5000x" is caught only by comparing where it ended.
            if (error != std::errc() || end != count.data() + count.size() ||
                iterations < platform::kMinPasswordIterations ||
                iterations > platform::kMaxPasswordIterations)
                return fail("--iterations takes a whole number from " +
                            std::to_string(platform::kMinPasswordIterations) + " to " +
                            std::to_string(platform::kMaxPasswordIterations));
            continue;
        }
        // Whatever else it is, it might be the password: do not echo it back.
        printUsage(std::cerr);
        return 2;
    }

    const bool interactive = InputIsTerminal();
    const std::optional<std::string> password =
        readLine("Browser password (eight digits): ", interactive);
    if (!password)
        return fail("no password on standard input");
    if (!isBrowserPassword(*password))
        return fail("the browser password must be exactly eight decimal digits");
    // Piped input is read once. At a terminal the optionals are compared, so input that ends
    // before the second entry gives nullopt and counts as a mismatch.
    if (interactive && readLine("The same once more: ", true) != password)
        return fail("the two entries differ; nothing was made");

    const QString stored = platform::MakePasswordHash(QString::fromStdString(*password), iterations);
    std::cout << stored.toStdString() << '\n';
    return std::cout.good() ? 0 : 1;
}
