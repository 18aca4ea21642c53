// The password window that guards the tablet's web page screen.
#pragma once

#include "kit/FormBase.h"

class TForm4 : public kit::FormBase {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};
