// The read-me document as written in assets/readme/readme.txt, in blocks, and the
// picture it is set into.
//
// The markup, one block per line or paragraph:
//   @banner Title | Subtitle | Tagline   the title banner
//   @contents                            a table of contents of the "#" headings
//   # Heading      ## Subheading         a chapter and a section within one
//   - text                               a bullet point (continued on following lines)
//   | a | b |                            a table row; the first row of a table is its head
//   > text                               a line set apart, centred and in italics
//   ---                                  an ornament between chapters
//   @end                                 the closing ornament
// Other lines are paragraph text; an empty line ends a paragraph.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace readmegen {

struct Block {
    enum Kind {
        Banner,
        Contents,
        Heading,
        Subheading,
        Paragraph,
        Bullet,
        TableRow,
        Quote,
        Ornament,
        End
    };
    Kind kind;
    QStringList parts; // the text, or a table row's cells, or the banner's lines
};

// Reads the markup; a line it does not understand is taken as text.
QList<Block> ParseDocument(const QString& markup);

// Sets the document into a picture of `size` (logical pixels) at `scale`: orange on
// black, the same page at every scale, its text set at `scale` times the pixels. Fails (a
// null image and the reason in `error`) when the document does not fit.
QImage RenderDocument(const QList<Block>& blocks, QSize size, int scale, QString* error);

// The document's text as the typesetter sets it into a picture of `size`, in the order it
// is read: what assistive tools read in place of the picture. One block a paragraph,
// paragraphs parted by an empty line, a table row's cells joined by ": ". `lines` are the
// lines of the picture, in the same order: where each starts in the text and the top of
// its line in the picture, in logical pixels.
struct TypesetText {
    struct Line {
        int start;
        int top;
    };
    QString text;
    QList<Line> lines;
};
TypesetText PlainText(const QList<Block>& blocks, QSize size);

// The title banner and the ornaments, drawn in the palette of the document.
void DrawBanner(QPainter& p, const QRect& area, const QStringList& lines);
void DrawOrnament(QPainter& p, const QRect& area, bool closing);

// The document's colours.
QColor TextColour();
QColor HeadingColour();
QColor DimColour();

} // namespace readmegen
