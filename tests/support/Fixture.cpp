/*
 * Ends the test program through qFatal, keeping the noreturn promise.
 */
#include "Fixture.h"

#include <QtGlobal>

void FixtureFailed(const QString& what)
{
    qFatal("test fixture failed: %s", qPrintable(what));
}
