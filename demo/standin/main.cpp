// The stand-in game. Copied into the demo game folder under the names of the game,
// the mini-games and the keyboard tool, it shows what it stands for and what it found.
// Started as the game it prints a one-line summary of the game folder to stdout;
// AZC_STANDIN_AUTOCLOSE_MS=N closes its window after N ms, for scripts and tests.
#include "FolderReport.h"
#include "GameWindow.h"
#include "Role.h"
#include "SetupDialog.h"
#include "ToolWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

void closeAfterDelay(QWidget* window)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("AZC_STANDIN_AUTOCLOSE_MS", &ok);
    if (ok && ms > 0)
        QTimer::singleShot(ms, window, &QWidget::close);
}

int runSetup(QTextStream& out)
{
    standin::SetupDialog dialog;
    closeAfterDelay(&dialog);
    const int result = dialog.exec();
    out << "AZC-STANDIN setup " << (result == QDialog::Accepted ? "accepted" : "closed")
        << " mode=" << dialog.chosenMode() << Qt::endl;
    // The game's setup always ends normally; the tablet only waits for the end.
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = QApplication::arguments();
    const QString program = arguments.takeFirst();
    const standin::Role role = standin::roleForProgram(program);

    std::unique_ptr<QWidget> window;
    if (role == standin::Role::Game) {
        if (arguments == QStringList{"-setup"})
            return runSetup(out);
        const standin::FolderReport report = standin::readGameFolder(QDir::currentPath());
        out << standin::summaryLine(report) << Qt::endl;
        window = std::make_unique<standin::GameWindow>(report);
    } else {
        out << "AZC-STANDIN " << QFileInfo(program).fileName() << " cwd=" << QDir::currentPath()
            << Qt::endl;
        window = std::make_unique<standin::ToolWindow>(role, QDir::currentPath(), arguments);
    }
    closeAfterDelay(window.get());
    window->show();
    return app.exec();
}
