/*
 * Turns what a handler throws into the error box's text.
 */
#include "kit/Handler.h"

namespace kit {

QString ErrorBoxText(const QString& message)
{
    // A closing ")" sorts before "." and gets none.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void RunGuarded(platform::ErrorPresenter& errors, const std::function<void()>& handler) noexcept
{
    // Abort is a std::exception too: its catch must come first.
    try {
        handler();
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        errors.ShowError(ErrorBoxText(QString::fromUtf8(e.what())));
    } catch (...) {
        errors.ShowError(ErrorBoxText(QStringLiteral("Unknown error")));
    }
}

} // namespace kit
