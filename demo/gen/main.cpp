// azc-demogen FOLDER [HASH_FILE]: writes the data files of the demo game folder into
// FOLDER; HASH_FILE holds the browser password's stored form for its configuration.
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
    if (args.size() != 2 && args.size() != 3) {
        err << "usage: azc-demogen FOLDER [HASH_FILE]\n";
        return 2;
    }
    QByteArray passwordHash;
    if (args.size() == 3) {
        QFile hashFile(args.at(2));
        if (!hashFile.open(QIODevice::ReadOnly)) {
            err << "azc-demogen: cannot read " << args.at(2) << "\n";
            return 1;
        }
        passwordHash = hashFile.readAll().trimmed();
    }
    const QString error = demo::writeDemoFolder(args.at(1), passwordHash);
    if (!error.isEmpty()) {
        err << "azc-demogen: " << error << "\n";
        return 1;
    }
    return 0;
}
