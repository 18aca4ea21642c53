// The top of the program's main, in a process of its own: the fonts are read on a thread
// started before the application object exists, which is made a moment later, when that
// thread is done. Exits 0 when Qt took no other thread for its main one (the thread must
// not use Qt's objects) and the fonts read ahead, the bold face prepared (3 when not), are
// the ones the program then has: the window font, regular and bold, and the application's
// font are drawn in them (4 when not).
#include "kit/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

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
    const kit::FontsAhead fonts;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QApplication application(argc, argv);
    kit::LoadProgramFonts();
    if (g_warnedOfThread)
        return 1;
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return 2;
    // The bold face was prepared on that thread too: it calls itself of medium weight.
    if (QFontDatabase::weight(QStringLiteral("Tahoma"), QStringLiteral("Bold")) != QFont::Medium)
        return 3;
    QFont bold = kit::WindowFont();
    bold.setBold(true);
    for (const QFont& font : {kit::WindowFont(), bold, QApplication::font()})
        if (QFontInfo(font).family() != QLatin1String("Tahoma"))
            return 4;
    return 0;
}
