// The stand-in game's window: in place of the game it shows what the tablet prepared
// for it, so a player trying the demo can see each choice arrive.
#pragma once

#include "FolderReport.h"

#include <QWidget>

class QFormLayout;

namespace standin {

class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(const FolderReport& report, QWidget* parent = nullptr);

private:
    void addVariantRows(QFormLayout* form, const FolderReport& report);
};

} // namespace standin
