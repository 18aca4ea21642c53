// What a test's fixture does when it cannot be set up: it ends the test program at once
// with a message about the fixture. A check inside a helper only leaves the helper, and
// the test would run on against something half made (a game folder that could not be
// entered leaves the test writing wherever it happens to be).
#pragma once

#include <QString>

// Ends the test program, naming the fixture's failure; Qt Test reports it against the
// running test.
[[noreturn]] void FixtureFailed(const QString& what);

// FixtureFailed(what) unless `ok`.
inline void FixtureRequire(bool ok, const QString& what)
{
    if (!ok)
        FixtureFailed(what);
}
