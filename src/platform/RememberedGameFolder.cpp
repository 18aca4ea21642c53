// The file is read and written here rather than through QSettings, which opens it with a
// plain, waiting open and reads it whole: a pipe in its place would hang the start and a
// huge file would take the program's memory. It is read only as a regular file of at most
// kMaxBytes, and written whole in one step. The format stays the one QSettings reads and
// writes (section "Tablet", key "GameFolder", QSettings' quoting and escapes), so that a
// file written by either is read by the other.
#include "platform/RememberedGameFolder.h"

#include "gamefolder/FileOps.h"
#include "settings/Installation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>

namespace platform {

namespace {

const QByteArray kSection = QByteArrayLiteral("[Tablet]");
const QByteArray kKey = QByteArrayLiteral("GameFolder");

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A value as QSettings writes one string: UTF-8, backslash escapes, double quotes around
// a part that holds a separator. Nothing when the value is a list (an unquoted comma) or
// some other kind of value ("@Variant(...)").
std::optional<QString> unescapedValue(QByteArrayView value)
{
    QByteArray result; // UTF-8
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    skipBlanks();
    bool quoted = false;
    bool anyQuote = false;
    qsizetype keepUpTo = 0; // blanks after this many bytes are trailing ones
    while (i < value.size()) {
        const char c = value[i++];
        if (c == '\\') {
            if (i >= value.size())
                break;
            const char e = value[i++];
            static constexpr char kFrom[] = "abfnrtv\"?'\\";
            static constexpr char kTo[] = "\a\b\f\n\r\t\v\"?'\\";
            const char* found = std::char_traits<char>::find(kFrom, sizeof kFrom - 1, e);
            if (found) {
                result += kTo[found - kFrom];
            } else if (e == 'x') {
                char16_t code = 0;
                while (i < value.size() && isHexDigit(value[i]))
                    code = char16_t(code * 16 + hexValue(value[i++]));
                result += QString(QChar(code)).toUtf8();
            } else if (e >= '0' && e <= '7') {
                char16_t code = char16_t(e - '0');
                while (i < value.size() && value[i] >= '0' && value[i] <= '7')
                    code = char16_t(code * 8 + (value[i++] - '0'));
                result += QString(QChar(code)).toUtf8();
            } // any other escaped character is dropped, as QSettings drops it
            keepUpTo = result.size();
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            anyQuote = true;
            keepUpTo = result.size();
            if (!quoted)
                skipBlanks();
            continue;
        }
        if (c == ',' && !quoted)
            return std::nullopt; // a list, not a folder
        result += c;
        if (quoted || (c != ' ' && c != '\t'))
            keepUpTo = result.size();
    }
    // Blanks at the end belong to the value only when it was quoted.
    if (!anyQuote)
        result.truncate(keepUpTo);
    QString text = QString::fromUtf8(result);
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1Char('@')))
        return std::nullopt; // another kind of value
    return text;
}

// The value of GameFolder in section [Tablet] of an INI text (the last one, as QSettings
// takes it); nothing when there is none.
std::optional<QString> valueIn(QByteArrayView text)
{
    std::optional<QString> found;
    bool inSection = false;
    for (QByteArrayView rest = text; !rest.isEmpty();) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        const QByteArrayView line = rest.first(end).trimmed();
        rest = rest.sliced(std::min(end + 1, rest.size()));
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inSection = line == QByteArrayView(kSection);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inSection && equals >= 0 && line.first(equals).trimmed() == QByteArrayView(kKey))
            found = unescapedValue(line.sliced(equals + 1));
    }
    return found;
}

// `folder` as QSettings writes a string value.
QByteArray escapedValue(const QString& folder)
{
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const QString text = folder.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + folder : folder;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && c < 0x80 && isHexDigit(char(c))) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(uint(c), 16);
                escapeNextIfDigit = true;
            } else if (text[i].isHighSurrogate() && i + 1 < text.size() &&
                       text[i + 1].isLowSurrogate()) {
                out += text.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(text[i]).toUtf8();
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

} // namespace

RememberedGameFolder::RememberedGameFolder(QString file) : m_file(std::move(file)) {}

QString RememberedGameFolder::UserFile()
{
    // Not AppConfigLocation: that is named after the application's name, which is the
    // game's title (it captions the error boxes). The installation's name is the one the
    // data and module folders have too.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name =
        QString::fromUtf8(settings::installation::kName.data(), qsizetype(settings::installation::kName.size()));
    return QDir(config).filePath(name + QStringLiteral("/GameFolder.ini"));
}

QString RememberedGameFolder::Read() const
{
    const std::optional<std::string> text =
        gamefolder::ReadRegularFile(nativePath(m_file), kMaxBytes);
    if (!text)
        return {};
    return valueIn(QByteArrayView(text->data(), qsizetype(text->size()))).value_or(QString());
}

bool RememberedGameFolder::Write(const QString& folder) const
{
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
#ifdef Q_OS_WIN
    const QByteArray lineEnd = "\r\n";
#else
    const QByteArray lineEnd = "\n";
#endif
    const QByteArray text = kSection + lineEnd + kKey + '=' + escapedValue(folder) + lineEnd;
    return gamefolder::WriteFileAtomically(nativePath(m_file),
                                           std::string_view(text.constData(), text.size()));
}

} // namespace platform
