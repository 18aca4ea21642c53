// The read-me viewer: one tall picture scrolled with the mouse wheel, with music.
#pragma once

#include "kit/FormBase.h"

class TForm3 : public kit::FormBase {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate();
};
