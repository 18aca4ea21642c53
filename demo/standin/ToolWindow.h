// The window the stand-in shows when it plays a mini-game or the keyboard tool.
#pragma once

#include "Role.h"

#include <QStringList>
#include <QWidget>

namespace standin {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `workingDir` is shown because the tablet starts some of these programs in a
    // folder of their own.
    ToolWindow(Role role, const QString& workingDir, const QStringList& arguments,
               QWidget* parent = nullptr);
};

} // namespace standin
