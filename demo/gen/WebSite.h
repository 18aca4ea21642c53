// The demo web site: the pages and pictures of the game's site that the tablet fetches
// or shows, small and made by the build, served from 127.0.0.1 by scripts/run.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace demo {

// The folder of the game folder that holds the site.
inline constexpr char kWebSiteFolder[] = "website";

// Every file of the site: its path below the site's root and its bytes.
QList<QPair<QString, QByteArray>> webSiteFiles();

} // namespace demo
