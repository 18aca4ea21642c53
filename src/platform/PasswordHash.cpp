/*
 * Turns a password into a salted text form and later checks a candidate against that form. Making
 * one draws a salt, derives the key and joins scheme, count, salt and hash with '$', a character
 * base64 never produces. Checking splits the text again, derives a key from the candidate with the
 * stored salt and count, and compares the two. Both go through the same derivation, so a change to
 * it stops existing stored forms from matching.
 */
#include "platform/PasswordHash.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>
#include <optional>

namespace platform {

namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr qsizetype kSaltBytes = 16;
constexpr qsizetype kHashBytes = 32;

// PBKDF2 (RFC 8018) with HMAC-SHA256, whose output is exactly one block of the 32 bytes
// wanted. Qt Core's HMAC: the program links no network library for this.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    static_assert(kHashBytes == 32, "one block of HMAC-SHA256");
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData("\0\0\0\1", 4); // the block's number, big-endian
    QByteArray u = mac.result();
    QByteArray key = u;
    // The first HMAC above counts as round one, so 1000 iterations run this loop 999 times.
    // reset() drops the message but keeps the password as key.
    for (int round = 1; round < iterations; ++round) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype i = 0; i < key.size(); ++i)
            key[i] = char(key[i] ^ u[i]);
    }
    return key;
}

struct Stored {
    int iterations;
    QByteArray salt;
    QByteArray hash;
};

std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    // Only the canonical spelling, so one hash has exactly one stored form.
    if (decoded.decoded.toBase64() != text)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<Stored> parse(const std::string& stored)
{
    const QByteArrayList parts = QByteArray::fromStdString(stored).split('$');
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    const QByteArray& count = parts[1];
    // At most eight digits, so even 99999999 fits an int and toInt cannot overflow. Refusing a
    // leading zero rules out a count of 0 and second spellings such as 015000.
    if (count.isEmpty() || count.size() > 8 || count.startsWith('0'))
        return std::nullopt;
    for (const char c : count)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int iterations = count.toInt();
    const auto salt = strictBase64(parts[2]);
    const auto hash = strictBase64(parts[3]);
    if (iterations > kMaxPasswordIterations || !salt || !hash || hash->size() != kHashBytes)
        return std::nullopt;
    return Stored{iterations, *salt, *hash};
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of all bytes instead of returning at the first mismatch, which
    // would reveal its position through timing.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString MakePasswordHash(const QString& password, int iterations)
{
    // Checked in debug builds only; parse refuses a form whose count is 0 or above the maximum.
    Q_ASSERT(iterations > 0 && iterations <= kMaxPasswordIterations);
    // Four 32-bit words give the 16 salt bytes.
    std::array<quint32, kSaltBytes / sizeof(quint32)> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), kSaltBytes);
    const QByteArray stored = QByteArray(kScheme) + '$' + QByteArray::number(iterations) + '$' +
                              salt.toBase64() + '$' + derive(password, salt, iterations).toBase64();
    return QString::fromLatin1(stored);
}

bool PasswordMatches(const QString& candidate, const std::string& stored)
{
    const std::optional<Stored> parsed = parse(stored);
    if (!parsed)
        return false;
    return sameBytes(derive(candidate, parsed->salt, parsed->iterations), parsed->hash);
}

} // namespace platform
