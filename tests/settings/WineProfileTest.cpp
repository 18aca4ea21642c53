// The settings file as the game reads it. The game reads it through the Windows profile
// functions (on Linux, Wine's); a Windows program of ours (ProfileProbe.cpp) asks them
// about a table of settings files, and this test holds our reader and writer against
// their answers:
// - every value our reader gives is the one they give, except where ProfileFile.h says
//   it reads otherwise; each such difference is named in the table and checked both
//   ways, so that it neither spreads nor goes unnoticed when it disappears;
// - after each settings write of the program, on every file of the table, they see the
//   new value and everything else they saw before, as they do after their own write.
// All questions go to one start of the program, as each start under Wine takes a while.
#include "WinePrograms.h"
#include "gamefolder/IgnoringCase.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where our reader knowingly reads otherwise than the profile functions (ProfileFile.h).
enum class Difference {
    None,
    // Text beyond ASCII comes back as UTF-8, where GetPrivateProfileStringA converts it to
    // the ANSI code page; GetPrivateProfileStringW gives the same text as ours.
    AnsiCodePage,
    // A long value beyond ASCII is cut at 2047 bytes of UTF-8 and never inside a
    // character, where Windows counts 2047 characters of its own encoding.
    CutCountsBytes,
    // A quoted value of exactly 2047 characters is read whole, where Windows drops its
    // last character with the closing quote.
    QuotedAtLimit,
};

const QByteArrayList kSettings = {"KV", "ME", "ORBmail LIVE", "ORBnet LIVE"};
// The value each settings write of the program sets.
const QByteArrayList kWrittenValues = {"1", "2", "1", "1234"};

struct Case {
    QByteArray name;
    QByteArray file;
    QByteArrayList extraKeys;                // read besides the four settings
    QHash<QByteArray, Difference> different; // by key
    bool writable = true;                    // false: every write of ours is refused
    // WritePrivateProfileString rewrites the whole file as it holds it, and here that
    // may lose what it saw before (section lines with empty names, blanks that a NUL
    // kept, UTF-16 without its mark): our write changes only its own line, and what they
    // see after it is not compared with what they see after their own.
    bool theirWriteLoses = false;
};

// A byte string that may hold NULs.
template <std::size_t N> QByteArray b(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

enum class Mark { With, Without };

QByteArray utf16(const QString& text, bool bigEndian = false, Mark mark = Mark::With)
{
    QByteArray bytes;
    if (mark == Mark::With)
        bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

QList<Case> table()
{
    QList<Case> cases;
    const auto add = [&](const char* name, const QByteArray& file, QByteArrayList extraKeys = {},
                         QHash<QByteArray, Difference> different = {}) -> Case& {
        cases.append({name, file, extraKeys, different});
        return cases.last();
    };
    const QByteArray x2047(2047, 'x'), x3000(3000, 'x');
    const QString s3000(3000, QLatin1Char('x'));
    const QByteArray entries = "[Info]~ME=2~KV=1~ORBmail LIVE=1~ORBnet LIVE=77~[Other]~X=1~";
    const auto ending = [&](const char* end) { return QByteArray(entries).replace('~', end); };

    // How lines end.
    add("CR LF", ending("\r\n"));
    add("LF", ending("\n"));
    add("CR", ending("\r"));
    add("CR CR LF", ending("\r\r\n"));
    add("LF CR", ending("\n\r"));
    add("mixed line ends", "[Other]\nA=1\r\n[Info]\rME=2\r\nKV=1\n\rORBnet LIVE=5\r\r\n");
    add("no line end at the end", "[Info]\r\nKV=1");
    add("no line end after the section", "[Info]");
    add("empty file", "");
    add("blank lines only", "\r\n \r\n\t\r\n");
    add("blank lines around entries",
        "\r\n[Info]\r\n\r\nKV=1\r\n\r\n\r\n[Other]\r\n\r\nX=1\r\n\r\n");
    add("CR inside a line ends it", "[Info]\r\nKV=1\rME=2\r\n");

    // Blanks of every kind around names and values, and what is not a blank.
    add("spaces and tabs", "  [ Info ]  \r\n\t KV\t=\t1\t\r\n  ORBmail LIVE  =  1  \r\n");
    add("VT, FF and Ctrl-Z", "\x1A[\vInfo\x1A]\f\r\n\x1A\vKV\f=\x1A"
                             "1\v\f\x1A\r\n\fME\v=\f2\x1A\r\n");
    add("DOS end mark after the last line", "[Info]\r\nKV=1\r\n\x1A");
    add("Ctrl-Z before a comment", "[Info]\r\n\x1A;KV=1\r\nME=2\r\n");
    add("other control characters are text", "[Info]\r\nKV=\x1C"
                                             "1\x1F\r\nME=\x7F"
                                             "2\r\n\x1EORBmail LIVE=1\r\n");
    add("no-break space is text", "[Info]\r\nKV=\xA0"
                                  "1\xA0\r\n\xA0ME=2\r\n");
    add("blank inside a key is part of it",
        "[Info]\r\nORBmailLIVE=1\r\nORBmail  LIVE=1\r\nORBnet\tLIVE=1\r\n");
    add("blanks around a quoted value", "[Info]\r\nKV = \"1\" \r\nME=' 2 '\r\n");

    // Sections and keys.
    add("letter case of names", "[INFO]\r\nkv=1\r\nme=2\r\norbmail live=1\r\nORBNET LIVE=3\r\n");
    add("duplicate keys", "[Info]\r\nKV=1\r\nME=2\r\nKV=0\r\nkv=3\r\n");
    add("duplicate sections", "[Info]\r\nKV=1\r\n[Other]\r\nX=1\r\n[info]\r\nKV=0\r\nME=3\r\n[INFO]"
                              "\r\nORBnet LIVE=4\r\n");
    add("keys before any section", "KV=1\r\nME=2\r\n[Info]\r\nORBnet LIVE=7\r\n");
    add("keys without a section", "KV=1\r\nME=2\r\n");
    add("text after the section's bracket", "[Info]x]\r\nKV=1\r\n");
    add("blank before a second bracket", "[Info] ]\r\nKV=1\r\n[Info]\r\nME=2\r\n");
    add("comment after the section", "[Info] ; ours\r\nKV=1\r\n");
    add("bracket in a comment after the section", "[Info] ; [old]\r\nKV=1\r\n[Info]\r\nME=2\r\n");
    add("section line without its bracket", "[Info\r\nKV=1\r\n[Info]\r\nME=2\r\n");
    add("section in double brackets", "[[Info]]\r\nKV=1\r\n");
    add("empty section names", "[]\r\nKV=1\r\n[ ]\r\nME=2\r\n[Info]\r\nORBnet LIVE=3\r\n")
        .theirWriteLoses = true;
    add("text after the section on its line", "[Info]KV=1\r\nME=2\r\n");
    add("comments", "[Info]\r\n;KV=1\r\n ; ME=2\r\n;ORBmail LIVE=1\r\nORBnet LIVE=1\r\n");
    add("number sign is no comment", "[Info]\r\n#KV=0\r\nKV=1\r\n# ME=2\r\n");
    add("keys without equals sign", "[Info]\r\nKV\r\nME=\r\nORBmail LIVE\r\nORBmail LIVE=1\r\n");
    add("equals signs in values", "[Info]\r\nORBnet LIVE=a=b\r\nKV==1\r\n");
    add("entries without a name", "[Info]\r\n=1\r\n=\r\n = 2\r\nKV=1\r\n");

    // Values.
    add("empty values", "[Info]\r\nKV=\r\nME= \r\nORBmail LIVE=\t\r\n");
    add("quotes",
        "[Info]\r\nQ1=\"1\"\r\nQ2='1'\r\nQ3=\" 1 \"\r\nQ4=\"\"\r\nQ5=\"\r\nQ6=\"1\r\n"
        "Q7=\"1'\r\nQ8=a \"b\" c\r\nQ9=\"1\" \"2\"\r\nQ10='\r\nQ11=''\r\nQ12=1\"\r\n",
        {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10", "Q11", "Q12"});
    add("visitor number", "[Info]\r\nORBnet LIVE=-42\r\n");
    add("text beyond ASCII", "[Info]\r\nORBnet LIVE=Zo\xC3\xAB\r\nKV=\xC3\xA9\r\n");
    add("long value", "[Info]\r\nKV=" + x3000 + "\r\nME=2\r\n");
    add("value of the longest length", "[Info]\r\nKV=" + x2047 + "\r\n");
    add("value one longer", "[Info]\r\nKV=" + x2047 + "y\r\n");
    add("long quoted value", "[Info]\r\nKV=\"" + x3000 + "\"\r\n");
    add("quoted value one shorter", "[Info]\r\nKV=\"" + x2047.left(2046) + "\"\r\n");
    add("quoted value of the longest length", "[Info]\r\nKV=\"" + x2047 + "\"\r\n", {},
        {{"KV", Difference::QuotedAtLimit}});
    add("long key", "[Info]\r\n" + x3000 + "=1\r\nKV=1\r\n");
    add("long line before the section", x3000.repeated(4) + "\r\n[Info]\r\nKV=1\r\n");
    QByteArray sections;
    for (int i = 0; i < 100; ++i)
        sections += "[S" + QByteArray::number(i) + "]\r\nK=" + QByteArray::number(i) + "\r\n";
    add("many sections", sections + "[Info]\r\nKV=1\r\n");
    add("character at the cut", "[Info]\r\nORBnet LIVE=" + x2047.left(2046) + "\xC3\xA9yyy\r\n", {},
        {{"ORBnet LIVE", Difference::CutCountsBytes}});

    // A NUL ends a name or a value.
    add("NUL after a value", b("[Info]\r\nKV=1\0\r\nME=2\0x\r\nORBnet LIVE=12\0"
                               "34\r\n"));
    add("NUL after a blank", b("[Info]\r\nKV=1 \0x\r\n")).theirWriteLoses = true;
    add("NUL in a key", b("[Info]\r\nKV\0x=1\r\nM\0E=2\r\nORBmail LIVE \0=1\r\n")).theirWriteLoses =
        true;
    add("NUL in a section name", b("[Info\0x]\r\nKV=1\r\n"));
    add("NUL at the start of a line", b("[Info]\r\n\0KV=1\r\nME=2\r\n"));
    add("NUL in quoted values", b("[Info]\r\nQ1=\"1\"\0x\r\nQ2=\"1\0x\"\r\n"), {"Q1", "Q2"});

    // Encodings.
    const QString beyond = QStringLiteral("Zo\u00EB \U0001F40D");
    add("UTF-8 byte order mark",
        "\xEF\xBB\xBF[Info]\r\nKV=1\r\nORBnet LIVE=" + beyond.toUtf8() + "\r\n", {},
        {{"ORBnet LIVE", Difference::AnsiCodePage}});
    add("UTF-8 byte order mark before a blank line", "\xEF\xBB\xBF\r\n[Info]\r\nKV=1\r\n");
    add("UTF-16 little-endian", utf16("[Info]\r\nKV=1\r\nORBnet LIVE=" + beyond + "\r\n"), {},
        {{"ORBnet LIVE", Difference::AnsiCodePage}});
    add("UTF-16 big-endian", utf16("[Other]\r\nKV=0\r\n[info]\nkv = 1 \nME=2\r\n", true));
    add("UTF-16 blanks", utf16("\x1A[\vInfo\f]\r\n\tKV\x1A=\v1\f\r\n ORBmail LIVE = '1' \r\n\x1A"));
    add("UTF-16 blanks beyond ASCII are text",
        utf16(QStringLiteral("[Info]\r\nKV=\u00A0"
                             "1\u3000\r\nME=2\u2028\r\nORBmail "
                             "LIVE=1\u0085\r\n")),
        {},
        {{"KV", Difference::AnsiCodePage},
         {"ME", Difference::AnsiCodePage},
         {"ORBmail LIVE", Difference::AnsiCodePage}});
    add("UTF-16 without its mark", utf16("[Info]\r\nKV=1\r\n", false, Mark::Without))
        .theirWriteLoses = true;
    add("UTF-16 big-endian without its mark", utf16("[Info]\r\nKV=1\r\n", true, Mark::Without))
        .theirWriteLoses = true;
    add("UTF-16 NUL after a value", utf16(QStringLiteral("[Info]\r\nKV=1") + QChar(0) + "x\r\n"));
    add("UTF-16 long value", utf16("[Info]\r\nKV=" + s3000 + "\r\n"));
    add("UTF-16 long value beyond ASCII",
        utf16("[Info]\r\nORBnet LIVE=" + QString(3000, QChar(0xE9)) + "\r\n"), {},
        {{"ORBnet LIVE", Difference::CutCountsBytes}});
    add("UTF-16 letters beyond ASCII in names",
        utf16(QStringLiteral("[Info]\r\n\u212AV=1\r\nORBma\u0130l LIVE=1\r\n")));
    cases.append(
        {"UTF-16 cut inside a character", utf16("[Info]\r\nKV=1\r\n") + '\0', {}, {}, false});
    return cases;
}

QByteArray hex(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QByteArray("-") : bytes.toHex();
}

QByteArray fromHex(const QByteArray& word)
{
    return word == "-" ? QByteArray() : QByteArray::fromHex(word);
}

// What the profile functions see in a file: its sections in order (the entries before
// any section first, under an empty name) with their entries, "key=value" as written
// (a line without '=' as it stands; comments and blank lines are not entries).
struct Section {
    QString name;
    QStringList entries;
    bool operator==(const Section&) const = default;
};
using Seen = QList<Section>;

Seen seenFrom(const QByteArray& answer)
{
    Seen seen;
    for (const QByteArray& word : answer.split(' ')) {
        if (word.startsWith('S'))
            seen.append({QString::fromUtf8(fromHex(word.mid(1))), {}});
        else if (word.startsWith('E') && !seen.isEmpty())
            seen.last().entries.append(QString::fromUtf8(fromHex(word.mid(1))));
    }
    return seen;
}

// One line per section and entry, for a readable comparison.
QStringList lines(const Seen& seen)
{
    QStringList text;
    for (const Section& section : seen) {
        text.append("[" + section.name + "]");
        for (const QString& entry : section.entries)
            text.append("  " + entry);
    }
    return text;
}

// Names match without regard to the case of ASCII letters only, for Windows too.
bool sameName(const QString& a, const QString& b)
{
    return gamefolder::SameIgnoringCase<char16_t>(
        std::u16string_view(reinterpret_cast<const char16_t*>(a.utf16()), std::size_t(a.size())),
        std::u16string_view(reinterpret_cast<const char16_t*>(b.utf16()), std::size_t(b.size())));
}

// The entries' names in lower case: WritePrivateProfileString keeps a replaced entry's
// name as the file spelled it, ours writes it as the program spells it; both read alike.
Seen namesFolded(Seen seen)
{
    for (Section& section : seen)
        for (QString& entry : section.entries) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            entry = entry.left(equals).toLower() + (equals < 0 ? QString() : entry.mid(equals));
        }
    return seen;
}

// What must be seen after `key` of section "Info" is set to `value`: the first entry of
// the key in every listed section of that name (each lists the first such section)
// replaced, or the entry added at its end, or the section added at the end.
Seen withSetting(Seen seen, const QString& key, const QString& value)
{
    bool found = false;
    for (Section& section : seen) {
        if (section.name.isEmpty() || !sameName(section.name, QStringLiteral("Info")))
            continue;
        found = true;
        const auto entry =
            std::find_if(section.entries.begin(), section.entries.end(), [&](const QString& e) {
                return sameName(e.section(QLatin1Char('='), 0, 0), key);
            });
        if (entry != section.entries.end())
            *entry = key + "=" + value;
        else
            section.entries.append(key + "=" + value);
    }
    if (!found)
        seen.append({QStringLiteral("Info"), {key + "=" + value}});
    return seen;
}

bool validUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

Q_DECLARE_METATYPE(Difference)

class WineProfileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<Case> m_cases;
    struct Read {
        QByteArray ours, ansi, wide;
    };
    struct Written {
        bool refused = false;
        QByteArray ourFile; // the file after our write
        Seen seenBefore, seenAfterOurs, seenAfterTheirs;
    };
    QHash<QByteArray, Read> m_reads;     // by case name and key
    QHash<QByteArray, Written> m_writes; // by case name and key

    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase();
    void readsAsWindows_data();
    void readsAsWindows();
    void ourWritesAreSeen_data();
    void ourWritesAreSeen();
};

void WineProfileTest::initTestCase()
{
    const QString why = wine::Unavailable(QStringLiteral(AZC_PROFILE_PROBE));
    if (!why.isEmpty())
        QSKIP(qPrintable("Windows' profile functions cannot be asked: " + why));
    QVERIFY(m_dir.isValid());

    m_cases = table();

    // Wine reads a profile younger than two seconds anew at every call; dated a minute
    // back, each file is read once for all the questions about it.
    const QDateTime aMinuteAgo = QDateTime::currentDateTime().addSecs(-60);
    const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.setFileTime(aMinuteAgo, QFileDevice::FileModificationTime);
    };
    QByteArray requests;
    const auto request = [&](const QByteArray& verb, const QList<QByteArray>& words) {
        requests += verb;
        for (const QByteArray& word : words)
            requests += ' ' + hex(word);
        requests += '\n';
    };
    const auto windowsPath = [](const QString& native) {
        return wine::WindowsPath(native).toUtf8();
    };

    for (int i = 0; i < m_cases.size(); ++i) {
        const Case& c = m_cases[i];
        const QString file = path(QStringLiteral("case%1.ini").arg(i));
        QVERIFY(writeFile(file, c.file));
        for (const QByteArray& key : kSettings + c.extraKeys) {
            m_reads[c.name + '/' + key].ours = QByteArray::fromStdString(
                settings::ReadProfileString(file.toStdString(), "Info", key.toStdString()));
            request("read", {windowsPath(file), "Info", key});
        }
        request("dump", {windowsPath(file)});
        for (int k = 0; k < kSettings.size(); ++k) {
            // Ours through the program's own settings write, in a game folder of its own.
            const QString folder = path(QStringLiteral("game%1-%2").arg(i).arg(k));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(folder + "/AzureCrypt.dat", c.file));
            Written& written = m_writes[c.name + '/' + kSettings[k]];
            try {
                settings::WriteSetting(folder.toStdString(), kSettings[k].toStdString(),
                                       kWrittenValues[k].toStdString());
            } catch (const settings::WriteError&) {
                written.refused = true;
            }
            QFile ours(folder + "/AzureCrypt.dat");
            QVERIFY(ours.open(QIODevice::ReadOnly));
            written.ourFile = ours.readAll();
            QVERIFY(ours.setFileTime(aMinuteAgo, QFileDevice::FileModificationTime));
            request("dump", {windowsPath(ours.fileName())});
            // Theirs through WritePrivateProfileString on a copy of the same file.
            const QString theirs = path(QStringLiteral("theirs%1-%2.ini").arg(i).arg(k));
            QVERIFY(writeFile(theirs, c.file));
            request("write", {windowsPath(theirs), "Info", kSettings[k], kWrittenValues[k]});
            request("dump", {windowsPath(theirs)});
        }
    }
    QVERIFY(writeFile(path("requests"), requests));

    const wine::Result run =
        wine::Run(QStringLiteral(AZC_PROFILE_PROBE),
                  {wine::WindowsPath(path("requests")), wine::WindowsPath(path("answers"))});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QFile answerFile(path("answers"));
    QVERIFY(answerFile.open(QIODevice::ReadOnly));
    QByteArrayList answers = answerFile.readAll().split('\n');
    QCOMPARE(answers.size(), requests.count('\n') + 1);

    int next = 0;
    for (const Case& c : std::as_const(m_cases)) {
        for (const QByteArray& key : kSettings + c.extraKeys) {
            const QByteArrayList words = answers[next++].split(' ');
            QVERIFY(words.size() == 2 && words[0].startsWith('A') && words[1].startsWith('W'));
            Read& read = m_reads[c.name + '/' + key];
            read.ansi = fromHex(words[0].mid(1));
            read.wide = fromHex(words[1].mid(1));
        }
        const Seen before = seenFrom(answers[next++]);
        for (const QByteArray& key : kSettings) {
            Written& written = m_writes[c.name + '/' + key];
            written.seenBefore = before;
            written.seenAfterOurs = seenFrom(answers[next++]);
            QCOMPARE(answers[next++], QByteArray("1")); // their write succeeded
            written.seenAfterTheirs = seenFrom(answers[next++]);
        }
    }
}

void WineProfileTest::readsAsWindows_data()
{
    QTest::addColumn<QByteArray>("ours");
    QTest::addColumn<QByteArray>("windows");
    QTest::addColumn<QByteArray>("wide");
    QTest::addColumn<QByteArray>("ansi");
    QTest::addColumn<Difference>("difference");

    for (const Case& c : std::as_const(m_cases)) {
        // The ANSI functions read an 8-bit file's bytes as they stand (the code page
        // takes each byte there and back); a file in a Unicode encoding is what the
        // wide functions read as it stands.
        const bool unicode = c.file.startsWith("\xEF\xBB\xBF") || c.file.startsWith("\xFF\xFE") ||
                             c.file.startsWith("\xFE\xFF");
        for (const QByteArray& key : kSettings + c.extraKeys) {
            const Read& read = m_reads[c.name + '/' + key];
            QTest::addRow("%s: %s", c.name.constData(), key.constData())
                << read.ours << (unicode ? read.wide : read.ansi) << read.wide << read.ansi
                << c.different.value(key, Difference::None);
        }
    }
}

void WineProfileTest::readsAsWindows()
{
    QFETCH(QByteArray, ours);
    QFETCH(QByteArray, windows);
    QFETCH(QByteArray, wide);
    QFETCH(QByteArray, ansi);
    QFETCH(Difference, difference);

    switch (difference) {
    case Difference::None:
        QCOMPARE(ours, windows);
        break;
    case Difference::AnsiCodePage:
        QCOMPARE(ours, wide);
        QVERIFY2(ours != ansi, "the ANSI function gives UTF-8 now: the difference is gone");
        break;
    case Difference::CutCountsBytes:
        QVERIFY2(ours != windows, "Windows cuts the value where we do now: the difference is gone");
        QVERIFY(windows.startsWith(ours));
        QVERIFY(ours.size() <= qsizetype(settings::kMaxValueLength));
        QVERIFY(ours.size() > qsizetype(settings::kMaxValueLength) - 4);
        QVERIFY(validUtf8(ours));
        break;
    case Difference::QuotedAtLimit:
        QCOMPARE(ours.size(), qsizetype(settings::kMaxValueLength));
        QCOMPARE(windows, ours.left(ours.size() - 1));
        break;
    }
}

void WineProfileTest::ourWritesAreSeen_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("theirWriteLoses");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");

    for (const Case& c : std::as_const(m_cases))
        for (int k = 0; k < kSettings.size(); ++k)
            QTest::addRow("%s: %s", c.name.constData(), kSettings[k].constData())
                << c.name + '/' + kSettings[k] << c.file << c.writable << c.theirWriteLoses
                << kSettings[k] << kWrittenValues[k];
}

void WineProfileTest::ourWritesAreSeen()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, original);
    QFETCH(bool, writable);
    QFETCH(bool, theirWriteLoses);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);

    const Written& written = m_writes[id];
    if (!writable) {
        QVERIFY(written.refused);
        QCOMPARE(written.ourFile, original);
        return;
    }
    QVERIFY(!written.refused);
    // They see the new value and everything they saw before.
    const Seen expected =
        withSetting(written.seenBefore, QString::fromUtf8(key), QString::fromUtf8(value));
    QCOMPARE(lines(written.seenAfterOurs), lines(expected));
    // As after their own write, where that keeps what they saw.
    if (!theirWriteLoses)
        QCOMPARE(lines(namesFolded(written.seenAfterOurs)),
                 lines(namesFolded(written.seenAfterTheirs)));
}

QTEST_GUILESS_MAIN(WineProfileTest)
#include "WineProfileTest.moc"
