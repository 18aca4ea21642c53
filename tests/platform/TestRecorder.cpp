// A stand-in for the programs the front-end starts (the game, its setup, the mini-games,
// Wine, the desktop's tools). It writes down how it was started and can stay running for
// a while, so a test can see what a real start did.
//
// It writes its process id, its working directory, its own program file and each argument, one per
// line, to the file named by AZC_RECORD_FILE (or "recorded.txt" in its working directory). An
// argument "--sleep=N" keeps it running for N milliseconds after that; then "--say=TEXT"
// writes TEXT as a line to its error output (as Wine explains a failure), and "--exit=N"
// ends it with exit status N, "--signal=N" with signal N.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include <csignal>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    const char* named = std::getenv("AZC_RECORD_FILE");
    const std::filesystem::path target = (named && *named) ? named : "recorded.txt";
    std::filesystem::path partial = target;
    partial += ".part";

    long sleepMs = 0;
    int exitStatus = 0;
    int signal = 0;
    std::vector<std::string_view> sayings;
    {
        std::ofstream out(partial, std::ios::trunc);
        out << "pid=" << ::getpid() << '\n';
        out << "cwd=" << std::filesystem::current_path().string() << '\n';
        std::error_code ec;
        out << "exe=" << std::filesystem::read_symlink("/proc/self/exe", ec).string() << '\n';
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            out << "arg=" << arg << '\n';
            if (arg.starts_with("--sleep="))
                sleepMs = std::strtol(argv[i] + 8, nullptr, 10);
            else if (arg.starts_with("--say="))
                sayings.push_back(arg.substr(6));
            else if (arg.starts_with("--exit="))
                exitStatus = int(std::strtol(argv[i] + 7, nullptr, 10));
            else if (arg.starts_with("--signal="))
                signal = int(std::strtol(argv[i] + 9, nullptr, 10));
        }
    }
    // Appears whole or not at all, so a test never reads half a record.
    std::filesystem::rename(partial, target);

    if (sleepMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    for (const std::string_view saying : sayings)
        std::fprintf(stderr, "%.*s\n", int(saying.size()), saying.data());
    std::fflush(stderr);
    if (signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return exitStatus;
}
