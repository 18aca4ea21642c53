// Loads the modules named on its command line the way the program loads them, from the
// folder the program would look in beside wherever this probe is put (a test copies it
// next to an installed program). Prints that folder, then one line per module loaded;
// the exit status is 0 when every module loaded.
#include "platform/Module.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::printf("%s\n", qPrintable(platform::ModuleFolder()));
    int failed = 0;
    for (const QString& name : application.arguments().mid(1)) {
        try {
            platform::detail::LoadModuleInstance(name);
            std::printf("loaded %s\n", qPrintable(name));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            ++failed;
        }
    }
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}
