// A stand-in for the game's setup: it notes that it started (a file "started-<pid>" in
// its working directory, holding its arguments) and runs until a file "release-<pid>"
// or "release-all" appears there, or a minute has passed. Where a file "fail-now" is
// there, it writes that file to its error output and ends at once with exit status 1,
// as a game does that Wine cannot start.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char* argv[])
{
    namespace fs = std::filesystem;
    const std::string pid = std::to_string(::getpid());
    {
        std::ofstream note("started-" + pid + ".part");
        for (int i = 1; i < argc; ++i)
            note << argv[i] << '\n';
    }
    fs::rename("started-" + pid + ".part", "started-" + pid);
    if (fs::exists("fail-now")) {
        std::ifstream reason("fail-now");
        std::cerr << reason.rdbuf() << std::endl;
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists("release-" + pid) && !fs::exists("release-all") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
