// The adventurer registration window: the exported portrait and how to send it in.
#pragma once

#include "kit/FormBase.h"

class TForm5 : public kit::FormBase {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
