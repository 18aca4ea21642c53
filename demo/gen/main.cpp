// azc-demogen FOLDER: writes the data files of the demo game folder into FOLDER.
// Run by the build; needs a GUI platform only for painting, so the offscreen one will do.
#include "DemoFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Painting needs no runtime folder, but Qt warns in every build log when there is
    // none; a private one for this run keeps the log clean.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: azc-demogen FOLDER\n";
        return 2;
    }
    const QString error = demo::writeDemoFolder(args.at(1));
    if (!error.isEmpty()) {
        err << "azc-demogen: " << error << "\n";
        return 1;
    }
    return 0;
}
