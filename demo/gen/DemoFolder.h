// Lays out the data files of the demo game folder.
#pragma once

#include <QString>

namespace demo {

// Writes every data file of the demo game folder under `root`, replacing any earlier
// copy, and touches nothing else there: the settings file the front-end keeps in the
// folder survives a rebuild. Returns an error message, or an empty string on success.
QString writeDemoFolder(const QString& root);

} // namespace demo
