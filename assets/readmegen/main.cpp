// azc-readmegen: sets the read-me document (markup text) into the read-me picture, an
// 800 x 4855 JPEG of orange text on black, and again at twice the pixels into
// "readme@2x.jpg" beside it; and writes beside them the document as plain text, which the
// read-me window gives assistive tools. The build runs it when the text changes.
#include "Document.h"

#include "art/Table.h"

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
    const QList<readmegen::Block> document =
        readmegen::ParseDocument(QString::fromUtf8(in.readAll()));
    for (int scale : art::kScales) {
        QString error;
        const QImage picture = readmegen::RenderDocument(document, QSize(800, 4855), scale, &error);
        if (picture.isNull()) {
            QTextStream(stderr) << "azc-readmegen: " << error << '\n';
            return 1;
        }
        const QString path =
            QString::fromStdString(art::ScaledFile(args.at(2).toStdString(), scale));
        if (!picture.save(path, "JPEG", 88)) {
            QTextStream(stderr) << "azc-readmegen: cannot write " << path << '\n';
            return 1;
        }
    }
    QFile text(args.at(3));
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        text.write(readmegen::PlainText(document).toUtf8()) < 0 || !text.flush()) {
        QTextStream(stderr) << "azc-readmegen: cannot write " << args.at(3) << '\n';
        return 1;
    }
    return 0;
}
