// The browser password's stored form: made, checked, refused when malformed, and made by
// the command-line tool from standard input.
#include "platform/PasswordHash.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Made with another PBKDF2 implementation (RFC 7914's vector for "passwd"/"salt", and
// Python's hashlib for the UTF-8 one), so the stored form is the standard algorithm.
const std::string kRfcVector =
    "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=";
const std::string kUtf8Vector =
    "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$FyQ8eFCEivujngeQoo+yvmlzuBjBrc2dOkOwg1wcIHQ=";

// PBKDF2-HMAC-SHA256, one 32-byte block, written out from RFC 8018.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // The password is the HMAC key; salt and block number are the first message.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // The block number, 1, as four bytes with the highest first. The length is given because the
    // literal holds zero bytes, at which a plain C string would end.
    mac.addData(salt + QByteArray("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray result = u;
    // The first round is done above, so the loop starts at 1: a count of 1 leaves the first HMAC
    // as it is, and 1000 adds 999 more rounds. Each round hashes the one before it, and all are
    // folded together by XOR.
    for (int i = 1; i < iterations; ++i) {
        // Clears the message but keeps the key, so the password is set once for all rounds.
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype b = 0; b < result.size(); ++b)
            result[b] = char(result[b] ^ u[b]);
    }
    return result;
}

// What one run of the tool left behind. An exitCode of -1 means that it did not end by itself in
// time, which no test here expects, so such a run fails its comparison.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Runs the tool with `input` as its whole standard input and waits for its end.
ToolRun runTool(const QStringList& arguments, const QByteArray& input)
{
    QProcess tool;
    tool.start(AZC_PASSWORD_HASH_TOOL, arguments);
    tool.write(input);
    // Gives the tool its end of input. Without it, the rows with no line end or no input at all
    // could leave the tool waiting for more.
    tool.closeWriteChannel();
    // A tool that did not start, or still runs after 30 seconds, ends up here; QProcess kills a
    // running one when it is destroyed.
    if (!tool.waitForFinished(30000))
        return {-1, {}, {}};
    // After a crash the exit code means nothing, so it is replaced by -1.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput(), tool.readAllStandardError()};
}

} // namespace

// The library is tested directly and the tool as a process of its own, through runTool(); what the
// tool prints is then given to PasswordMatches(), so both must agree on the stored form. A slot
// ending in _data is not a test: it fills the rows for the slot it is named after, which runs once
// for each row.
class PasswordHashTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void agreesWithOtherImplementations();
    void malformedStoredFormNeverMatches_data();
    void malformedStoredFormNeverMatches();
    void costlyStoredFormNeverMatches();
    void toolMakesHashFromStandardInput_data();
    void toolMakesHashFromStandardInput();
    void toolRefuses_data();
    void toolRefuses();
    void manualGivesTheToolsLimits();
};

void PasswordHashTest::roundTrip()
{
    const QString stored = platform::MakePasswordHash("20240917");
    // The default count is spelled out here, so changing it breaks this test. In Base64, 22
    // characters and "==" are 16 bytes of salt, and 43 characters and "=" are the 32 bytes of a
    // SHA-256 result.
    static const QRegularExpression form(
        R"(^pbkdf2-sha256\$15000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=$)");
    QVERIFY2(form.match(stored).hasMatch(), qPrintable(stored));
    QVERIFY(!stored.contains("20240917"));

    const std::string text = stored.toStdString();
    QVERIFY(platform::PasswordMatches("20240917", text));
    // Near misses: another last digit, one digit less, one more, nothing, and a blank at either
    // end, which must not be trimmed away.
    for (const char* wrong : {"20240918", "2024091", "202409170", "", " 20240917", "20240917 "})
        QVERIFY2(!platform::PasswordMatches(wrong, text), wrong);

    // A fresh salt each time: the same password never gives the same stored form.
    QVERIFY(platform::MakePasswordHash("20240917", 1000) !=
            platform::MakePasswordHash("20240917", 1000));
}

void PasswordHashTest::agreesWithOtherImplementations()
{
    QVERIFY(platform::PasswordMatches("passwd", kRfcVector));
    QVERIFY(!platform::PasswordMatches("Passwd", kRfcVector));
    // The literal is split before "12" because a \x escape takes every hex digit that follows; in
    // one piece, the digits would become part of the last escape.
    QVERIFY(platform::PasswordMatches(QString::fromUtf8("jelsz\xC3\xB3"
                                                        "12"),
                                      kUtf8Vector));
}

void PasswordHashTest::malformedStoredFormNeverMatches_data()
{
    QTest::addColumn<QByteArray>("stored");
    // The parts of kRfcVector, which with a count of 1 do match "passwd". Each row built from them
    // spoils one thing, so a match would mean that this one fault was overlooked.
    const QByteArray salt = "c2FsdA==", hash = "VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=";
    const auto form = [&](const QByteArray& scheme, const QByteArray& count, const QByteArray& s,
                          const QByteArray& h) { return scheme + "$" + count + "$" + s + "$" + h; };

    QTest::newRow("empty") << QByteArray();
    // The same text the test then offers as the password, so a plain comparison would let it in.
    QTest::newRow("password in the clear") << QByteArray("passwd");
    QTest::newRow("part missing") << QByteArray("pbkdf2-sha256$1$" + salt);
    // The last "$" opens a fifth, empty part.
    QTest::newRow("part too many") << form("pbkdf2-sha256", "1", salt, hash) + "$";
    QTest::newRow("other scheme") << form("pbkdf2-sha1", "1", salt, hash);
    QTest::newRow("scheme in capitals") << form("PBKDF2-SHA256", "1", salt, hash);
    QTest::newRow("no iterations") << form("pbkdf2-sha256", "", salt, hash);
    QTest::newRow("zero iterations") << form("pbkdf2-sha256", "0", salt, hash);
    QTest::newRow("negative iterations") << form("pbkdf2-sha256", "-1", salt, hash);
    // As a number this is still 1, so a reader that only converts the text would go on to find the
    // right hash.
    QTest::newRow("leading zero") << form("pbkdf2-sha256", "01", salt, hash);
    QTest::newRow("iterations not a number") << form("pbkdf2-sha256", "1x", salt, hash);
    QTest::newRow("iterations beyond limit") << form(
        "pbkdf2-sha256", QByteArray::number(platform::kMaxPasswordIterations + 1), salt, hash);
    // More than a 32-bit int can hold (2147483647), so the conversion itself has to notice.
    QTest::newRow("iterations overflow") << form("pbkdf2-sha256", "99999999999", salt, hash);
    QTest::newRow("empty salt") << form("pbkdf2-sha256", "1", "", hash);
    QTest::newRow("salt not base64") << form("pbkdf2-sha256", "1", "c2Fs!A==", hash);
    // Qt's default Base64 decoding does without the padding and would give the right salt, so the
    // form must be checked more strictly than that.
    QTest::newRow("salt without padding") << form("pbkdf2-sha256", "1", "c2FsdA", hash);
    QTest::newRow("empty hash") << form("pbkdf2-sha256", "1", salt, "");
    // 24 characters are whole Base64 groups and decode to 18 bytes, the true beginning of the
    // hash. Comparing only as many bytes as are stored would accept them.
    QTest::newRow("hash cut short") << form("pbkdf2-sha256", "1", salt, hash.left(24));
    // One byte more than the 32 of a SHA-256 result.
    QTest::newRow("hash too long")
        << form("pbkdf2-sha256", "1", salt, QByteArray(33, 1).toBase64());
    // Lenient decoding skips the blank and arrives at the right hash.
    QTest::newRow("blank inside") << form("pbkdf2-sha256", "1", salt, " " + hash);
    QTest::newRow("line end after") << form("pbkdf2-sha256", "1", salt, hash) + "\n";
}

void PasswordHashTest::malformedStoredFormNeverMatches()
{
    QFETCH(QByteArray, stored);
    QVERIFY(!platform::PasswordMatches("passwd", stored.toStdString()));
    // The empty password is tried as well, so that no broken form, the empty one above all, lets
    // someone in who typed nothing.
    QVERIFY(!platform::PasswordMatches("", stored.toStdString()));
}

void PasswordHashTest::costlyStoredFormNeverMatches()
{
    // Each check runs while the password window waits: a stored form that asks for more
    // than the most is refused, however right the password.
    const QByteArray salt = "0123456789abcdef";
    const int tooMany = platform::kMaxPasswordIterations + 1;
    // Put together by hand with the hash that truly belongs to this password, salt and count, so a
    // refusal cannot come from a wrong hash.
    const std::string costly = "pbkdf2-sha256$" + std::to_string(tooMany) + "$" +
                               salt.toBase64().toStdString() + "$" +
                               pbkdf2("31415926", salt, tooMany).toBase64().toStdString();
    QVERIFY(!platform::PasswordMatches("31415926", costly));
    // The most is still taken.
    const QString most = platform::MakePasswordHash("31415926", platform::kMaxPasswordIterations);
    QVERIFY(platform::PasswordMatches("31415926", most.toStdString()));
    // The written-out hash is right where the count is taken: the count alone refuses the
    // costly one.
    QVERIFY(platform::PasswordMatches("31415926",
                                      "pbkdf2-sha256$1000$" + salt.toBase64().toStdString() + "$" +
                                          pbkdf2("31415926", salt, 1000).toBase64().toStdString()));
}

void PasswordHashTest::toolMakesHashFromStandardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("iterations");

    // This row and the next two differ only in how the line ends; the test expects the same
    // password from each, so neither CR nor LF may be hashed with it.
    QTest::newRow("line") << QStringList() << QByteArray("31415926\n") << QByteArray("15000");
    QTest::newRow("CR LF line") << QStringList() << QByteArray("31415926\r\n")
                                << QByteArray("15000");
    QTest::newRow("no line end") << QStringList() << QByteArray("31415926") << QByteArray("15000");
    QTest::newRow("own iterations")
        << QStringList{"--iterations", "2000"} << QByteArray("31415926\n") << QByteArray("2000");
    const QByteArray most = QByteArray::number(platform::kMaxPasswordIterations);
    QTest::newRow("the most iterations") << QStringList{"--iterations", QString::fromLatin1(most)}
                                         << QByteArray("31415926\n") << most;
}

void PasswordHashTest::toolMakesHashFromStandardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, iterations);

    const ToolRun run = runTool(arguments, input);
    QCOMPARE(run.exitCode, 0);
    // Exactly one line, so that the output can be taken over as it is.
    QVERIFY2(run.out.endsWith('\n') && run.out.count('\n') == 1, run.out.constData());
    // The line end has to go first: a stored form with one after it is refused.
    const std::string stored = run.out.trimmed().toStdString();
    // The "$" after the count is part of the comparison, so 20000 would not pass for 2000.
    QVERIFY(stored.starts_with("pbkdf2-sha256$" + iterations.toStdString() + "$"));
    QVERIFY(platform::PasswordMatches("31415926", stored));
    QVERIFY(!platform::PasswordMatches("31415927", stored));
}

void PasswordHashTest::toolRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("nothing on input") << QStringList() << QByteArray() << 1;
    // Seven digits here and nine in the next row: the tool takes neither, while the eight of the
    // rows above it succeed.
    QTest::newRow("too short") << QStringList() << QByteArray("1234567\n") << 1;
    QTest::newRow("too long") << QStringList() << QByteArray("123456789\n") << 1;
    QTest::newRow("not digits") << QStringList() << QByteArray("1234567a\n") << 1;
    QTest::newRow("blank around") << QStringList() << QByteArray(" 12345678\n") << 1;
    // Standard input holds a good password here, so it is the argument alone that is refused, with
    // exit code 2 instead of 1.
    QTest::newRow("password as argument")
        << QStringList{"12345678"} << QByteArray("12345678\n") << 2;
    // In this row and those after it the password is acceptable, which leaves the count as the
    // only reason to refuse.
    QTest::newRow("too few iterations")
        << QStringList{"--iterations", "10"} << QByteArray("12345678\n") << 1;
    QTest::newRow("iterations not a number")
        << QStringList{"--iterations", "many"} << QByteArray("12345678\n") << 1;
    QTest::newRow("too many iterations")
        << QStringList{"--iterations", QString::number(platform::kMaxPasswordIterations + 1)}
        << QByteArray("12345678\n") << 1;
}

void PasswordHashTest::toolRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);

    const ToolRun run = runTool(arguments, input);
    QCOMPARE(run.exitCode, exitCode);
    // A refusal leaves standard output empty, so a caller that stores the output never takes an
    // error text for a hash.
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!run.err.isEmpty());
    QVERIFY2(!run.err.contains("12345678"), run.err.constData()); // never echoed back
}

// The manual page names the range the tool takes, and the default it uses.
void PasswordHashTest::manualGivesTheToolsLimits()
{
    QFile manual(QStringLiteral(AZC_PASSWORD_HASH_MANUAL));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    // The sentence is built from the program's own constants, so changing a limit without changing
    // the manual fails here. The manual must hold it word for word and on one line.
    const QString range = QStringLiteral("The cost of one check, %1 to %2 (default %3).")
                              .arg(platform::kMinPasswordIterations)
                              .arg(platform::kMaxPasswordIterations)
                              .arg(platform::kDefaultPasswordIterations);
    QVERIFY2(text.contains(range), qPrintable(text));
    // Its ends are the tool's: the most is taken, one more is refused.
    const QString most = QString::number(platform::kMaxPasswordIterations);
    QCOMPARE(runTool({"--iterations", most}, "12345678\n").exitCode, 0);
    QCOMPARE(runTool({"--iterations", QString::number(platform::kMaxPasswordIterations + 1)},
                     "12345678\n")
                 .exitCode,
             1);
}

QTEST_GUILESS_MAIN(PasswordHashTest)
#include "PasswordHashTest.moc"
