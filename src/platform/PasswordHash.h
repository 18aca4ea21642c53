// The browser password is never kept in the clear: the configuration holds a salted,
// slow hash of it, and the password window only ever compares against that.
//
// Stored form: "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64,
// the hash being 32 bytes of PBKDF2-HMAC-SHA256 over the password's UTF-8 bytes.
#pragma once

#include <QString>

#include <string>

namespace platform {

// One check costs about 35 ms here: slow enough to make guessing from a copied
// configuration costly, quick enough to run while someone types. The gate may skip the
// check for texts that are not eight characters long, since no browser password is.
inline constexpr int kDefaultPasswordIterations = 15000;
// The range of iterations a stored form may ask for. Each check runs on the user-
// interface thread while the password window waits, so the most keeps one check under a
// quarter of a second (measured: about 140 ms of processor time on the 2-core machine
// the program is built on); a stored form beyond it never matches.
inline constexpr int kMinPasswordIterations = 1000;
inline constexpr int kMaxPasswordIterations = 100'000;

// A stored form for `password`, with a fresh random 16-byte salt from the system's
// random source.
QString MakePasswordHash(const QString& password, int iterations = kDefaultPasswordIterations);

// Whether `candidate` is the password that `stored` was made from. False for an empty or
// malformed stored form. The comparison takes the same time wherever the hashes differ.
bool PasswordMatches(const QString& candidate, const std::string& stored);

} // namespace platform
