// The read-me viewer: one tall picture scrolled with the mouse wheel, with music.
#pragma once

#include "app/FormBase.h"

class TForm3 : public app::FormBase {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate();
};
