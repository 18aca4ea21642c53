#include "kit/BoldFace.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace kit {

namespace {

// A table of a TrueType font file, found by its tag in the file's table directory.
struct Table {
    qsizetype record = 0; // where the table's directory entry lies
    qsizetype offset = 0;
    qsizetype length = 0;
};

std::optional<Table> FindTable(const QByteArray& font, const char (&tag)[5], qsizetype minLength)
{
    if (font.size() < 12)
        return std::nullopt;
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (record + 16 > font.size())
            return std::nullopt;
        if (std::memcmp(font.constData() + record, tag, 4) != 0)
            continue;
        const Table table{record, qFromBigEndian<quint32>(font.constData() + record + 8),
                          qFromBigEndian<quint32>(font.constData() + record + 12)};
        if (table.length < minLength || table.offset + table.length > font.size())
            return std::nullopt;
        return table;
    }
    return std::nullopt;
}

// Sets a table's checksum in its directory entry after its contents changed; the header
// table's own sum leaves out its whole-file adjustment.
void UpdateChecksum(QByteArray& font, const Table& table, bool isHeader)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.length; at += 4) {
        if (isHeader && at == 8)
            continue;
        uchar word[4] = {0, 0, 0, 0};
        for (qsizetype i = 0; i < 4 && at + i < table.length; ++i)
            word[i] = uchar(font[table.offset + at + i]);
        sum += qFromBigEndian<quint32>(word);
    }
    qToBigEndian(sum, font.data() + table.record + 4);
}

// A font file's horizontal metrics: the advance of each glyph, in font units.
class Advances {
public:
    explicit Advances(const QByteArray& font)
        : m_font(font), m_header(FindTable(font, "hhea", 36)), m_metrics(FindTable(font, "hmtx", 4))
    {
        if (m_header)
            m_long = qFromBigEndian<quint16>(font.constData() + m_header->offset + 34);
        if (!m_metrics || m_long == 0 || 4 * m_long > m_metrics->length)
            m_long = 0;
    }

    bool isValid() const { return m_long > 0; }

    // Glyphs past the long metrics share the last advance.
    int of(quint32 glyph) const
    {
        const qsizetype at = 4 * std::min<qsizetype>(glyph, m_long - 1);
        return qFromBigEndian<quint16>(m_font.constData() + m_metrics->offset + at);
    }

private:
    const QByteArray& m_font;
    std::optional<Table> m_header;
    std::optional<Table> m_metrics;
    qsizetype m_long = 0;
};

// How far each glyph of the bold face moves right, by glyph, in font units; empty when
// the bold face draws its basic Latin letters, digits and signs with glyphs of its own
// (fewer than nine in ten of them have the regular face's outline).
std::optional<QHash<quint32, int>> GlyphShifts(const QByteArray& regularFile,
                                               const QByteArray& boldFile)
{
    const Advances regularAdvances(regularFile);
    const Advances boldAdvances(boldFile);
    if (!regularAdvances.isValid() || !boldAdvances.isValid())
        return std::nullopt;

    // The characters from "!" up to where the scripts the face may draw end.
    constexpr char16_t kFirst = 0x21;
    constexpr char16_t kLast = 0x2FFF;
    constexpr char16_t kBasicLatinEnd = 0x7F;
    const std::optional<std::vector<quint32>> regularGlyphs =
        fonttables::GlyphIndexes(regularFile, kFirst, kLast);
    const std::optional<std::vector<quint32>> boldGlyphs =
        fonttables::GlyphIndexes(boldFile, kFirst, kLast);
    if (!regularGlyphs || !boldGlyphs)
        return std::nullopt;

    QHash<quint32, int> shifts;
    int basicLatin = 0;
    int sameOutline = 0;
    for (std::size_t i = 0; i < regularGlyphs->size(); ++i) {
        const quint32 regularGlyph = (*regularGlyphs)[i];
        const quint32 boldGlyph = (*boldGlyphs)[i];
        if (regularGlyph == 0 || boldGlyph == 0)
            continue;
        if (kFirst + i < kBasicLatinEnd) {
            const std::optional<fonttables::InkSpan> regularInk =
                fonttables::GlyphInk(regularFile, regularGlyph);
            const std::optional<fonttables::InkSpan> boldInk =
                fonttables::GlyphInk(boldFile, boldGlyph);
            const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
            ++basicLatin;
            if (regularInk && boldInk && near(regularInk->left, boldInk->left) &&
                near(regularInk->right, boldInk->right))
                ++sameOutline;
        }
        const int added = boldAdvances.of(boldGlyph) - regularAdvances.of(regularGlyph);
        if (added > 1)
            shifts.insert(boldGlyph, added / 2);
    }
    if (basicLatin == 0 || sameOutline * 10 < basicLatin * 9)
        return std::nullopt;
    return shifts;
}

} // namespace

namespace fonttables {

std::optional<std::vector<quint32>> GlyphIndexes(const QByteArray& font, char16_t first,
                                                 char16_t last)
{
    if (first > last)
        return std::vector<quint32>{};
    const std::optional<Table> cmap = FindTable(font, "cmap", 4);
    if (!cmap)
        return std::nullopt;
    const char* base = font.constData() + cmap->offset;
    const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(base + at); };
    // A Unicode subtable of format 4 (segments over the basic plane): Windows' (3, 1) or
    // any of the Unicode platform's basic-plane encodings.
    qsizetype subtable = -1;
    const int count = u16(2);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 4 + 8 * qsizetype(i);
        if (record + 8 > cmap->length)
            return std::nullopt;
        const int platform = u16(record), encoding = u16(record + 2);
        const qsizetype at = qFromBigEndian<quint32>(base + record + 4);
        if (!((platform == 3 && encoding == 1) || (platform == 0 && encoding <= 3)))
            continue;
        if (at + 14 > cmap->length || u16(at) != 4)
            continue;
        subtable = at;
        if (platform == 3)
            break;
    }
    if (subtable < 0)
        return std::nullopt;
    const qsizetype length = std::min<qsizetype>(u16(subtable + 2), cmap->length - subtable);
    const int segments = u16(subtable + 6) / 2;
    // endCode[segments], a reserved word, startCode, idDelta, idRangeOffset, glyph ids.
    const qsizetype ends = subtable + 14;
    const qsizetype starts = ends + 2 * qsizetype(segments) + 2;
    const qsizetype deltas = starts + 2 * qsizetype(segments);
    const qsizetype rangeOffsets = deltas + 2 * qsizetype(segments);
    if (segments == 0 || rangeOffsets + 2 * qsizetype(segments) > subtable + length)
        return std::nullopt;

    std::vector<quint32> glyphs;
    glyphs.reserve(std::size_t(last - first) + 1);
    int segment = 0;
    for (quint32 code = first; code <= last; ++code) {
        // The segments are sorted by their ends; the last one ends at 0xFFFF.
        while (segment < segments && u16(ends + 2 * segment) < code)
            ++segment;
        quint32 glyph = 0;
        if (segment < segments && u16(starts + 2 * segment) <= code) {
            const quint16 delta = u16(deltas + 2 * segment);
            const qsizetype rangeOffset = u16(rangeOffsets + 2 * segment);
            if (rangeOffset == 0) {
                glyph = quint16(code + delta);
            } else {
                const qsizetype at = rangeOffsets + 2 * qsizetype(segment) + rangeOffset +
                                     2 * (code - u16(starts + 2 * segment));
                if (at + 2 <= subtable + length && u16(at) != 0)
                    glyph = quint16(u16(at) + delta);
            }
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

std::optional<InkSpan> GlyphInk(const QByteArray& font, quint32 glyph)
{
    const std::optional<Table> header = FindTable(font, "head", 54);
    const std::optional<Table> locations = FindTable(font, "loca", 0);
    const std::optional<Table> outlines = FindTable(font, "glyf", 0);
    if (!header || !locations || !outlines)
        return std::nullopt;
    const bool longOffsets = qFromBigEndian<qint16>(font.constData() + header->offset + 50) != 0;
    const qsizetype entry = longOffsets ? 4 : 2;
    if (entry * (qsizetype(glyph) + 2) > locations->length)
        return std::nullopt;
    const char* loca = font.constData() + locations->offset;
    const auto location = [&](qsizetype index) -> qsizetype {
        return longOffsets ? qsizetype(qFromBigEndian<quint32>(loca + 4 * index))
                           : 2 * qsizetype(qFromBigEndian<quint16>(loca + 2 * index));
    };
    const qsizetype begin = location(glyph);
    const qsizetype end = location(qsizetype(glyph) + 1);
    if (end == begin)
        return InkSpan{}; // a glyph without an outline
    if (end < begin + 10 || end > outlines->length)
        return std::nullopt;
    // numberOfContours, xMin, yMin, xMax, yMax.
    const char* outline = font.constData() + outlines->offset + begin;
    return InkSpan{qFromBigEndian<qint16>(outline + 2), qFromBigEndian<qint16>(outline + 6)};
}

} // namespace fonttables

QByteArray PrepareBoldFace(const QByteArray& regular, const QByteArray& bold)
{
    const std::optional<Table> os2 = FindTable(bold, "OS/2", 64);
    const std::optional<Table> header = FindTable(bold, "head", 46);
    const std::optional<Table> horizontalHeader = FindTable(bold, "hhea", 36);
    const std::optional<Table> metrics = FindTable(bold, "hmtx", 0);
    if (!os2 || !header || !horizontalHeader || !metrics)
        return bold;
    const std::optional<QHash<quint32, int>> shifts = GlyphShifts(regular, bold);
    if (!shifts)
        return bold;

    QByteArray font = bold;
    char* os2Data = font.data() + os2->offset;
    qToBigEndian<quint16>(500, os2Data + 4); // usWeightClass: medium
    const auto selection = qFromBigEndian<quint16>(os2Data + 62);
    qToBigEndian<quint16>(selection & ~quint16(1u << 5), os2Data + 62); // fsSelection: not BOLD
    char* headerData = font.data() + header->offset;
    const auto macStyle = qFromBigEndian<quint16>(headerData + 44);
    qToBigEndian<quint16>(macStyle & ~quint16(1u), headerData + 44); // macStyle: not bold

    // The left side bearings: one with each advance for the first glyphs, then alone.
    const int longMetrics =
        qFromBigEndian<quint16>(font.constData() + horizontalHeader->offset + 34);
    for (auto shift = shifts->cbegin(); shift != shifts->cend(); ++shift) {
        const qsizetype glyph = shift.key();
        const qsizetype at = glyph < longMetrics
                                 ? 4 * glyph + 2
                                 : 4 * qsizetype(longMetrics) + 2 * (glyph - longMetrics);
        if (at + 2 > metrics->length)
            continue;
        char* bearing = font.data() + metrics->offset + at;
        qToBigEndian<qint16>(qint16(qFromBigEndian<qint16>(bearing) + shift.value()), bearing);
    }

    UpdateChecksum(font, *os2, false);
    UpdateChecksum(font, *header, true);
    UpdateChecksum(font, *metrics, false);
    return font;
}

} // namespace kit
