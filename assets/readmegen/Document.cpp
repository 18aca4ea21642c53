// Reading the read-me markup and setting it into the picture.
#include "Document.h"

#include "Lettering.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <functional>

namespace readmegen {

// Turns markup into a list of blocks, then walks that list with one typesetting class that
// measures, draws or records depending on the pointers it is given. RenderDocument runs it twice,
// first without a painter to check that the page fits and then onto the image; PlainText runs it
// once with a record instead. Blocks share a running y position that moves down as content is set,
// so they must be handled in document order. A change to spacing or wrapping made in the shared
// code reaches the measurement, the picture and the recorded line positions together.
QColor TextColour()
{
    return QColor(255, 153, 51);
}
QColor HeadingColour()
{
    return QColor(255, 190, 80);
}
QColor DimColour()
{
    return QColor(150, 80, 20);
}

// Works line by line, with inText as the only state carried from one line to the next. An empty
// line adds no block; it only stops the next plain line from joining the previous one.
QList<Block> ParseDocument(const QString& markup)
{
    QList<Block> blocks;
    bool inText = false; // the last block is a paragraph or bullet that a line continues
    for (QString line : markup.split(QLatin1Char('\n'))) {
        // Trimming comes before the matching, so indented markers still count and a carriage
        // return at the line's end is dropped. It also strips the space from a bare "# " or "- ",
        // which then no longer matches its marker and is taken as text.
        line = line.trimmed();
        // Adding a block closes any open paragraph unless the caller passes true, so a plain line
        // after a heading, quote or table row starts a new paragraph.
        const auto add = [&](Block::Kind kind, QStringList parts, bool continues = false) {
            blocks.append({kind, std::move(parts)});
            inText = continues;
        };
        if (line.isEmpty()) {
            inText = false;
        } else if (line.startsWith(QLatin1String("@banner"))) {
            QStringList parts = line.mid(7).split(QLatin1Char('|'));
            for (QString& part : parts)
                part = part.trimmed();
            add(Block::Banner, parts);
        } else if (line == QLatin1String("@contents")) {
            add(Block::Contents, {});
        } else if (line == QLatin1String("@end")) {
            add(Block::End, {});
        } else if (line == QLatin1String("---")) {
            add(Block::Ornament, {});
        } else if (line.startsWith(QLatin1String("## "))) {
            add(Block::Subheading, {line.mid(3)});
        } else if (line.startsWith(QLatin1String("# "))) {
            add(Block::Heading, {line.mid(2)});
        } else if (line.startsWith(QLatin1String("- "))) {
            add(Block::Bullet, {line.mid(2)}, true);
        } else if (line.startsWith(QLatin1String("> "))) {
            add(Block::Quote, {line.mid(2)});
        } else if (line.startsWith(QLatin1Char('|')) && line.endsWith(QLatin1Char('|'))) {
            // The outer bars are cut off before splitting, or each row would gain an empty first
            // and last cell: "| a | b |" gives "a" and "b".
            QStringList cells = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
            for (QString& cell : cells)
                cell = cell.trimmed();
            add(Block::TableRow, cells);
        } else if (inText) {
            // inText is true only right after a paragraph or bullet was added, and both carry one
            // part, so last() and first() have something to return here.
            blocks.last().parts.first() += QLatin1Char(' ') + line;
        } else {
            add(Block::Paragraph, {line}, true);
        }
    }
    return blocks;
}

namespace {

constexpr int kMargin = 50;
constexpr int kBannerHeight = 290;
constexpr int kEndHeight = 60;

QFont BodyFont()
{
    return artgen::SansFont(15);
}
QFont BoldBodyFont()
{
    return artgen::SansFont(15, true);
}

// Lays the blocks out from the top; with a painter it also draws them, and with a record it
// writes down the text it sets, line by line. All passes run the same code, so what is
// measured is what is drawn and what is read.
class Typesetter {
public:
    Typesetter(QSize size, QPainter* p, TypesetText* record = nullptr)
        : m_size(size), m_p(p), m_record(record)
    {
    }

    // The space between the two side margins: 700 for a picture 800 wide.
    int width() const { return m_size.width() - 2 * kMargin; }

    // Wrapped text at x within width w; returns its height. Recorded as read when it is
    // a paragraph of the text of its own (`read`), after `prefix`.
    int text(const QString& s, const QFont& font, int x, int y, int w, int flags = Qt::AlignLeft,
             bool read = true, const QString& prefix = QString())
    {
        // The height comes from the font metrics rather than the painter, so a pass without a
        // painter advances by the same amount as one that draws. The box is made very tall so that
        // only the width limits the text. The pen is left alone; callers set the colour first.
        const QFontMetrics fm(font);
        const QRect box(x, y, w, 100000);
        const int f = flags | Qt::TextWordWrap | Qt::AlignTop;
        const QRect used = fm.boundingRect(box, f, s);
        if (m_p) {
            m_p->setFont(font);
            m_p->drawText(QRect(x, y, w, used.height()), f, s);
        }
        if (m_record && read) {
            // The lines as the painter breaks them: a layout of the same text, font and
            // width, wrapped at words.
            QTextLayout layout(s, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QList<TypesetText::Line> lines;
            qreal height = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width must be set before the line is asked for its height or the next line
                // is created, since it decides how much text this line takes.
                line.setLineWidth(w);
                line.setPosition(QPointF(0, height));
                height += line.height();
                // The start counts from the beginning of s, without the prefix, which note() adds
                // as its shift; the top is moved from the layout's own origin to the page's.
                lines.append({int(line.textStart()), y + int(line.y())});
            }
            layout.endLayout();
            note(prefix + s, lines, int(prefix.size()));
        }
        return used.height();
    }

    void run(const QList<Block>& blocks)
    {
        for (int i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            switch (b.kind) {
            case Block::Banner:
                if (m_p)
                    DrawBanner(*m_p, QRect(0, m_y, m_size.width(), kBannerHeight), b.parts);
                if (m_record) {
                    QList<TypesetText::Line> lines;
                    int start = 0;
                    for (const QString& part : b.parts) {
                        // The banner's parts share one top, as their places inside the banner are
                        // not known here. Starts step over the joining newline: parts of 5 and 3
                        // characters start at 0 and 6.
                        lines.append({start, m_y});
                        start += int(part.size()) + 1;
                    }
                    note(b.parts.join(QLatin1Char('\n')), lines, 0);
                }
                m_y += kBannerHeight + 10;
                break;
            case Block::Contents:
                contents(blocks);
                break;
            case Block::Heading:
                heading(b.parts.value(0));
                break;
            case Block::Subheading:
                pen(HeadingColour());
                m_y += 6;
                m_y += text(b.parts.value(0), artgen::SerifFont(19, true), kMargin, m_y, width());
                m_y += 6;
                break;
            case Block::Paragraph:
                pen(TextColour());
                m_y += text(b.parts.value(0), BodyFont(), kMargin, m_y, width(), Qt::AlignJustify) +
                       10;
                break;
            case Block::Bullet:
                bullet(b.parts.value(0));
                break;
            case Block::TableRow: {
                QList<QStringList> rows;
                // Takes the whole run of neighbouring rows, because column widths depend on all of
                // them. The index ends one past the run, so it is stepped back for the outer
                // loop's own increment.
                for (; i < blocks.size() && blocks[i].kind == Block::TableRow; ++i)
                    rows.append(blocks[i].parts);
                --i;
                table(rows);
                break;
            }
            case Block::Quote: {
                pen(HeadingColour());
                QFont font = artgen::SerifFont(17);
                font.setItalic(true);
                m_y += 4;
                m_y += text(b.parts.value(0), font, kMargin + 40, m_y, width() - 80,
                            Qt::AlignHCenter) +
                       14;
                break;
            }
            case Block::Ornament:
                if (m_p)
                    DrawOrnament(*m_p, QRect(kMargin, m_y + 2, width(), 26), false);
                m_y += 32;
                break;
            case Block::End: // the closing ornament lies at the foot of the picture
                break;
            }
        }
    }

    // After run(), the full height used, including the space below the last block.
    int height() const { return m_y; }

private:
    // Appends a paragraph to the record: `lines` start in `text` after `shift` characters,
    // the first at the paragraph's start.
    void note(const QString& text, QList<TypesetText::Line> lines, int shift)
    {
        // The offset allows for the empty line put between paragraphs, so it must be taken before
        // the text is appended. With 10 characters recorded, the new paragraph starts at 12.
        const int at = m_record->text.isEmpty() ? 0 : int(m_record->text.size()) + 2;
        if (!m_record->text.isEmpty())
            m_record->text += QStringLiteral("\n\n");
        m_record->text += text;
        // The first line starts at the paragraph itself so that it covers the prefix. For a
        // bullet, whose prefix is 2 characters, a second line at 20 in its own text is recorded at
        // 12 + 20 + 2 = 34 when the paragraph starts at 12.
        for (int i = 0; i < lines.size(); ++i)
            m_record->lines.append({at + (i == 0 ? 0 : lines[i].start + shift), lines[i].top});
    }

    void pen(const QColor& c)
    {
        if (m_p)
            m_p->setPen(c);
    }

    void heading(const QString& title)
    {
        m_y += 12;
        pen(HeadingColour());
        const int h = text(title, artgen::SerifFont(26, true), kMargin, m_y, width());
        m_y += h + 4;
        if (m_p) {
            // The rule fades from the heading colour at the left margin into the page's black at
            // the right one.
            QLinearGradient fade(kMargin, 0, kMargin + width(), 0);
            fade.setColorAt(0, HeadingColour());
            fade.setColorAt(1, QColor(0, 0, 0));
            m_p->fillRect(QRect(kMargin, m_y, width(), 2), fade);
        }
        m_y += 12;
    }

    void bullet(const QString& s)
    {
        pen(TextColour());
        if (m_p) {
            // The diamond needs no pen and a filled brush; restoring brings back the text colour
            // set above, which the bullet's text is then drawn with.
            m_p->save();
            m_p->setRenderHint(QPainter::Antialiasing);
            m_p->setPen(Qt::NoPen);
            m_p->setBrush(HeadingColour());
            const QPointF c(kMargin + 10, m_y + 10);
            m_p->drawPolygon(QPolygonF{c + QPointF(0, -4), c + QPointF(4, 0), c + QPointF(0, 4),
                                       c + QPointF(-4, 0)});
            m_p->restore();
        }
        m_y += text(s, BodyFont(), kMargin + 24, m_y, width() - 24, Qt::AlignLeft, true,
                    QStringLiteral("\u2022 ")) +
               6;
    }

    // Gathers the headings from the whole list, so chapters that come later in the document are
    // included. The text calls are kept out of the record, and the table of contents is noted once
    // at the end as a single paragraph.
    void contents(const QList<Block>& blocks)
    {
        QStringList chapters;
        for (const Block& b : blocks)
            if (b.kind == Block::Heading)
                chapters.append(b.parts.value(0));
        pen(HeadingColour());
        const int top = m_y;
        m_y += text(QStringLiteral("Contents"), artgen::SerifFont(26, true), kMargin, m_y, width(),
                    Qt::AlignHCenter, false) +
               12;
        // Two columns, read down the left one first.
        const int rows = int(chapters.size() + 1) / 2, colWidth = width() / 2;
        // Setting goes across the rows (0, 3, 1, 4, 2 for five chapters) while reading goes down
        // the columns, so tops are stored by chapter for the record below.
        QList<int> tops(chapters.size());
        int y = m_y;
        for (int r = 0; r < rows; ++r) {
            int h = 0;
            for (int c = 0; c < 2; ++c) {
                const int index = c * rows + r;
                if (index >= chapters.size())
                    continue;
                pen(TextColour());
                tops[index] = y;
                // The taller of the two entries sets the row's height, so a wrapped title does not
                // run into the row beneath.
                h = std::max(h, text(chapters[index], artgen::SerifFont(17),
                                     kMargin + 30 + c * colWidth, y, colWidth - 40, Qt::AlignLeft,
                                     false));
            }
            y += h + 6;
        }
        m_y = y + 6;
        if (m_record) { // the heading, then each chapter on a line of its own
            QList<TypesetText::Line> lines{{0, top}};
            int start = 0;
            QString read = QStringLiteral("Contents");
            for (int i = 0; i < chapters.size(); ++i) {
                start = int(read.size()) + 1;
                read += QLatin1Char('\n') + chapters[i];
                lines.append({start, tops[i]});
            }
            note(read, lines, 0);
        }
    }

    void table(const QList<QStringList>& rows)
    {
        const QFontMetrics fm(BodyFont());
        int columns = 0, firstWidth = 0;
        for (const QStringList& row : rows) {
            columns = std::max(columns, int(row.size()));
            // The 24 covers the 8 pixels of padding on both sides of a cell and leaves 8 to spare.
            firstWidth = std::max(firstWidth, fm.horizontalAdvance(row.value(0)) + 24);
        }
        // The first column fits its widest cell up to half the page; the others share the rest
        // equally. At width 700 with three columns and a first of 200, the others get 250 each,
        // and the third starts at 50 + 200 + 250 = 500.
        firstWidth = std::min(firstWidth, width() / 2);
        const int restWidth = columns > 1 ? (width() - firstWidth) / (columns - 1) : 0;
        const auto columnX = [&](int c) {
            return kMargin + (c == 0 ? 0 : firstWidth + (c - 1) * restWidth);
        };
        const auto columnW = [&](int c) { return c == 0 ? firstWidth : restWidth; };
        m_y += 4;
        for (int r = 0; r < rows.size(); ++r) {
            const QFont font = r == 0 ? BoldBodyFont() : BodyFont();
            int h = 0;
            { // measure the row first: its shading and rules lie under the text
                QPainter* keep = m_p;
                // With the painter taken away, text() only measures. It must be put back before
                // the shading and the second round of text, or the row would stay blank.
                m_p = nullptr;
                for (int c = 0; c < rows[r].size(); ++c)
                    h = std::max(h, text(rows[r][c], font, columnX(c) + 8, m_y + 5, columnW(c) - 16,
                                         Qt::AlignLeft, false));
                m_p = keep;
            }
            if (m_record) // a row is read as one line
                note(rows[r].join(QStringLiteral(": ")), {{0, m_y}}, 0);
            // Makes up for the 5 pixels above the text and 5 below; the rule is drawn in the last
            // pixel of this height, so it stays inside its own row.
            h += 10;
            if (m_p) {
                if (r == 0)
                    m_p->fillRect(QRect(kMargin, m_y, width(), h), QColor(60, 28, 4));
                m_p->fillRect(QRect(kMargin, m_y + h - 1, width(), 1), DimColour());
            }
            for (int c = 0; c < rows[r].size(); ++c) {
                pen(r == 0 || c == 0 ? HeadingColour() : TextColour());
                text(rows[r][c], font, columnX(c) + 8, m_y + 5, columnW(c) - 16, Qt::AlignLeft,
                     false);
            }
            m_y += h;
        }
        m_y += 14;
    }

    QSize m_size;
    QPainter* m_p;
    // Null unless the text is wanted; it belongs to the caller and must outlive the run.
    TypesetText* m_record;
    // Top of the next block. It is never reset, so each pass needs a fresh Typesetter.
    int m_y = 0;
};

} // namespace

// Only the width of `size` affects the result, and it must match the picture's for the recorded
// tops to fit it. The final newline is added after the run, so no recorded start moves.
TypesetText PlainText(const QList<Block>& blocks, QSize size)
{
    TypesetText record;
    Typesetter(size, nullptr, &record).run(blocks);
    record.text += QLatin1Char('\n');
    return record;
}

// Measures before making the image, so a document that is too long costs no drawing. `error` is
// written only in that case and must then point to a string.
QImage RenderDocument(const QList<Block>& blocks, QSize size, int scale, QString* error)
{
    Typesetter measure(size, nullptr);
    measure.run(blocks);
    // The closing ornament sits at the foot of the picture; the text must end above it.
    const int room = size.height() - kEndHeight - 10;
    if (measure.height() > room) {
        *error = QStringLiteral("the read-me text is %1 pixels too long for the picture")
                     .arg(measure.height() - room);
        return {};
    }
    // The painter lays the page out in logical pixels; the picture's scale makes it draw
    // every letter and line at the finer grid.
    QImage picture(size * scale, QImage::Format_RGB32);
    // Must be set before the painter is opened on the image, so that the same logical coordinates
    // serve at every scale.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    Typesetter draw(size, &p);
    draw.run(blocks);
    // Placed from the picture's height, not from where the text ended, so it stays put however
    // short the document is.
    DrawOrnament(p,
                 QRect(kMargin, size.height() - kEndHeight - 10, size.width() - 2 * kMargin,
                       kEndHeight - 20),
                 true);
    return picture;
}

} // namespace readmegen
