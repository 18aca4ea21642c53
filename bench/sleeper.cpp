// A stand-in setup for the setup-wait bench: a real process that does nothing for a while
// and ends. It sleeps for AZC_BENCH_SLEEP_SECONDS seconds (10 when unset) and ignores its
// arguments ("-setup").
#include <chrono>
#include <cstdlib>
#include <thread>

int main()
{
    const char* value = std::getenv("AZC_BENCH_SLEEP_SECONDS");
    const double seconds = value ? std::atof(value) : 10.0;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return 0;
}
