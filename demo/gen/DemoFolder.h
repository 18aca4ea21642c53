// Lays out the data files of the demo game folder.
#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

// Writes every data file of the demo game folder under `root`, replacing any earlier
// copy, and touches nothing else there: the settings file the front-end keeps in the
// folder survives a rebuild. `passwordHash`, when given, is the stored form of the
// browser password for the front-end's configuration. Returns an error message, or an
// empty string on success.
QString writeDemoFolder(const QString& root, const QByteArray& passwordHash = {});

} // namespace demo
