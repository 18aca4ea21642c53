// What the password window does to the tablet's web page screen, and nothing more: the
// gate's steps, each a direct call, so a failure in one ends the gate at that step.
#pragma once

#include <QString>

namespace kit {

class WebPageLink {
public:
    // Sends the screen's browser to `address`; throws when no browser can be made.
    virtual void Navigate(const QString& address) = 0;
    // Puts `number` into the congratulation line, as plain text.
    virtual void ShowVisitorNumber(const QString& number) = 0;
    // Moves the rest of the line to one pixel after the number.
    virtual void FollowVisitorNumber() = 0;
    // Shows the screen on the tablet.
    virtual void ShowScreen() = 0;

protected:
    ~WebPageLink() = default;
};

} // namespace kit
