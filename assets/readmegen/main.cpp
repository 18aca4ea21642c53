// azc-readmegen: sets the read-me document (markup text) into the read-me picture, an
// 800 x 4855 JPEG of orange text on black, and writes beside it the document as plain
// text, which the read-me window gives assistive tools. The build runs it when the text
// changes.
#include "Document.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // fonts need it; the offscreen platform is enough
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: azc-readmegen <readme markup> <readme.jpg> <readme.txt>\n";
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "azc-readmegen: cannot read " << args.at(1) << '\n';
        return 1;
    }
    QString error;
    const QList<readmegen::Block> document =
        readmegen::ParseDocument(QString::fromUtf8(in.readAll()));
    const QImage picture = readmegen::RenderDocument(document, QSize(800, 4855), &error);
    if (picture.isNull()) {
        QTextStream(stderr) << "azc-readmegen: " << error << '\n';
        return 1;
    }
    if (!picture.save(args.at(2), "JPEG", 88)) {
        QTextStream(stderr) << "azc-readmegen: cannot write " << args.at(2) << '\n';
        return 1;
    }
    QFile text(args.at(3));
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        text.write(readmegen::PlainText(document).toUtf8()) < 0 || !text.flush()) {
        QTextStream(stderr) << "azc-readmegen: cannot write " << args.at(3) << '\n';
        return 1;
    }
    return 0;
}
