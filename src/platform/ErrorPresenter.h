// Where a failed handler's message goes: the error box.
#pragma once

#include <QString>

namespace platform {

class ErrorPresenter {
public:
    virtual ~ErrorPresenter() = default;
    // Shows `message` as it stands (the caller has already applied the full-stop rule).
    virtual void ShowError(const QString& message) = 0;
};

} // namespace platform
