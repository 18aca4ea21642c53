// The core's settings writes, durable writes and copies on a game folder, driven by a
// script. The same source is built for Linux and for Windows, so that a test runs the
// same work with both builds (the Windows one under Wine) and compares what each leaves.
//
//   azc-core-driver GAMEDIR SCRIPT
//
// SCRIPT holds one command a line; every word after the first is text written as hex
// digits of its bytes ("-" for none). Paths are game paths ("\Art\Art001.art"), joined to
// GAMEDIR as the program joins them. Each command prints one line:
//
//   setting KEY VALUE        WriteSetting: "ok", or "refused" when it fails
//   read KEY                 ReadSetting: the value, in hex
//   write PATH BYTES         WriteFileAtomically: "ok" or "refused"
//   copy TARGET SOURCE       CopyGameFile: "done" (its result is not told)
//   copyfile TARGET SOURCE   CopyFileReplacing: "ok" or "refused"
//   copies T1 S1 T2 S2       CopyFilesStamped: "ok" or "refused" for each copy
//   readonly PATH            IsReadOnly: "yes" or "no"
//   churn KEY LENGTH         WriteSetting of LENGTH times one letter, the next letter each
//                            time, until the program is killed; "writing" after the first
#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"
#include "settings/Settings.h"

#include "HexWords.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The game folder the script works in, given on the command line.
std::string gameDir;

using hexwords::FromHex;
using hexwords::ToHex;

std::filesystem::path native(const std::string& gamePath)
{
    return gamefolder::NativePath(gamefolder::GamePath(gameDir, gamePath));
}

const char* outcome(bool done)
{
    return done ? "ok" : "refused";
}

void say(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string run(const std::vector<std::string>& words)
{
    const std::string& verb = words[0];
    std::vector<std::string> a;
    for (std::size_t i = 1; i < words.size(); ++i)
        a.push_back(FromHex(words[i]));
    if (verb == "setting" && a.size() == 2) {
        try {
            settings::WriteSetting(gameDir, a[0], a[1]);
            return "ok";
        } catch (const settings::WriteError&) {
            return "refused";
        }
    }
    if (verb == "read" && a.size() == 1)
        return ToHex(settings::ReadSetting(gameDir, a[0]));
    if (verb == "write" && a.size() == 2)
        return outcome(gamefolder::WriteFileAtomically(native(a[0]), a[1]));
    if (verb == "copy" && a.size() == 2) {
        gamefolder::CopyGameFile(gamefolder::GamePath(gameDir, a[0]),
                                 gamefolder::GamePath(gameDir, a[1]));
        return "done";
    }
    if (verb == "copyfile" && a.size() == 2)
        return outcome(gamefolder::CopyFileReplacing(native(a[1]), native(a[0])));
    if (verb == "copies" && a.size() == 4) {
        const auto outcomes = gamefolder::CopyFilesStamped(
            {{native(a[1]), native(a[0])}, {native(a[3]), native(a[2])}});
        return std::string(outcome(outcomes[0].copied)) + " " + outcome(outcomes[1].copied);
    }
    if (verb == "readonly" && a.size() == 1)
        return gamefolder::IsReadOnly(native(a[0])) ? "yes" : "no";
    if (verb == "churn" && a.size() == 2) {
        const std::size_t length = std::stoul(a[1]);
        for (unsigned round = 0;; ++round) {
            settings::WriteSetting(gameDir, a[0], std::string(length, char('a' + round % 26)));
            if (round == 0)
                say("writing");
        }
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: azc-core-driver GAMEDIR SCRIPT\n", stderr);
        return 2;
    }
    gameDir = argv[1];
    std::ifstream script(argv[2], std::ios::binary);
    if (!script) {
        std::fputs("azc-core-driver: cannot open the script\n", stderr);
        return 2;
    }
    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> words;
        std::istringstream split(line);
        for (std::string word; split >> word;)
            words.push_back(word);
        say(run(words));
    }
    return 0;
}
