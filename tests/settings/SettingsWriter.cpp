// The settings code in a process of its own, for what a test cannot do in its own
// process: be killed in the middle of a write, or run as another user.
//
//   azc-settings-writer GAMEDIR LENGTH             rewrites the settings file over and
//       over with a value of LENGTH repeated letters, until it is killed
//   azc-settings-writer GAMEDIR write KEY VALUE    one WriteSetting; on failure prints
//       the error's message and exits with 1
//   azc-settings-writer GAMEDIR read KEY           prints ReadSetting's value
//   azc-settings-writer GAMEDIR copy TARGET SOURCE one CopyGameFile of game paths
//   azc-settings-writer GAMEDIR copies TARGET1 TARGET2 SOURCE1 SOURCE2   copies the two
//       sources over the two targets as start-up does, crosswise in turn, until killed
#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"
#include "settings/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string gameDir = argv[1];
    const std::string command = argv[2];
    if (command == "write" && argc == 5) {
        try {
            settings::WriteSetting(gameDir, argv[3], argv[4]);
        } catch (const settings::WriteError& error) {
            std::fputs(error.what(), stdout);
            return 1;
        }
        return 0;
    }
    if (command == "read" && argc == 4) {
        std::fputs(settings::ReadSetting(gameDir, argv[3]).c_str(), stdout);
        return 0;
    }
    if (command == "copy" && argc == 5) {
        gamefolder::CopyGameFile(argv[3], argv[4]);
        return 0;
    }
    if (command == "copies" && argc == 7) {
        // Each round copies both sources, one to each target, the other way round each time.
        namespace gf = gamefolder;
        const auto path = [&](int i) { return gf::NativePath(argv[i]); };
        for (unsigned round = 0;; ++round) {
            const int a = 5 + int(round % 2), b = 6 - int(round % 2);
            gf::CopyFilesStamped({{path(a), path(3)}, {path(b), path(4)}});
            if (round == 0) {
                std::puts("copying");
                std::fflush(stdout);
            }
        }
    }
    if (argc != 3)
        return 2;
    const std::size_t length = std::strtoul(argv[2], nullptr, 10);
    for (unsigned round = 0;; ++round) {
        settings::WriteSetting(gameDir, "KV", std::string(length, char('a' + round % 26)));
        if (round == 0) {
            std::puts("writing"); // the test starts its clock from here
            std::fflush(stdout);
        }
    }
}
