// The top of the program's main, in a process of its own: work started on threads before
// the application object exists, which is then made a moment later, when those threads
// have long used Qt. Exits 0 when Qt took no other thread for the main one, and the work
// done ahead is what the program then takes.
#include "art/Art.h"
#include "kit/Fonts.h"
#include "kit/StoredPicture.h"

#include <QApplication>
#include <QFontDatabase>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
bool g_warnedOfThread = false;

void Watch(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("main() thread")))
        g_warnedOfThread = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(Watch);
    const kit::DecodingAhead skin({art::kSkin});
    const kit::FontsAhead fonts;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QApplication application(argc, argv);
    kit::LoadProgramFonts();
    const bool skinTaken = !kit::StoredCompactPicture(art::kSkin).isNull();
    if (g_warnedOfThread || !skinTaken)
        return 1;
    return QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ? 0 : 2;
}
