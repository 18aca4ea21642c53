// azc-readmegen: sets the read-me document (markup text) into the read-me picture, an
// 800 x 4855 JPEG of orange text on black, and again at twice the pixels into
// "readme@2x.jpg" beside it; and writes beside them the document as plain text, which the
// read-me window gives assistive tools, and the picture's lines in that text. The build
// runs it when the text changes.
#include "Document.h"

#include "art/Table.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // fonts need it; the offscreen platform is enough
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr)
            << "usage: azc-readmegen <readme markup> <readme.jpg> <readme.txt> <readme.lines>\n";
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
    const readmegen::TypesetText read = readmegen::PlainText(document, QSize(800, 4855));
    QByteArray lines;
    for (const readmegen::TypesetText::Line& line : read.lines)
        lines += QByteArray::number(line.start) + ' ' + QByteArray::number(line.top) + '\n';
    const std::pair<QString, QByteArray> outputs[] = {{args.at(3), read.text.toUtf8()},
                                                      {args.at(4), lines}};
    for (const auto& [path, content] : outputs) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0 ||
            !file.flush()) {
            QTextStream(stderr) << "azc-readmegen: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
