// azc-readmegen: sets the read-me document (markup text) into the read-me picture, an
// 800 x 4855 JPEG of orange text on black. The build runs it when the text changes.
#include "Document.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // fonts need it; the offscreen platform is enough
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: azc-readmegen <readme.txt> <readme.jpg>\n";
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "azc-readmegen: cannot read " << args.at(1) << '\n';
        return 1;
    }
    QString error;
    const QImage picture = readmegen::RenderDocument(
        readmegen::ParseDocument(QString::fromUtf8(in.readAll())), QSize(800, 4855), &error);
    if (picture.isNull()) {
        QTextStream(stderr) << "azc-readmegen: " << error << '\n';
        return 1;
    }
    if (!picture.save(args.at(2), "JPEG", 88)) {
        QTextStream(stderr) << "azc-readmegen: cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
