// Rewrites the settings file of the game folder given as its argument, over and over,
// with a large value of one repeated letter, until it is killed. The settings test kills
// it at random moments and looks at what is left on disk.
#include "gamefolder/GameDir.h"
#include "settings/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    gamefolder::GameDirGuard gameDir;
    gameDir.Set(argv[1]);
    const std::size_t length = std::strtoul(argv[2], nullptr, 10);
    for (unsigned round = 0;; ++round) {
        settings::WriteSetting("KV", std::string(length, char('a' + round % 26)));
        if (round == 0) {
            std::puts("writing"); // the test starts its clock from here
            std::fflush(stdout);
        }
    }
}
