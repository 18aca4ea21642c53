/*
 * Converts text to a 32-bit signed integer or refuses it whole. TryStrToInt reads spaces, sign,
 * prefix and digits in one forward pass, with digitValue judging each digit; StrToInt wraps it and
 * turns an empty result into a ConversionError.
 */
#include "rules/StrictInteger.h"

namespace rules {

namespace {

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // The base check refuses letters in decimal text: 'a' is 10, which is not below 10.
    return value < base ? value : -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        at += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at += 2;
    }
    // Refuses empty text and a lone sign or prefix, such as "-" or "0x".
    if (at == text.size())
        return std::nullopt;

    // Accumulated as a magnitude wide enough for the most negative value.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit product cannot overflow however long the text
        // is.
        if (magnitude > kLimit)
            return std::nullopt;
    }
    // A magnitude of 2^31 fits only with a minus: "-2147483648" passes, "$80000000" is refused.
    if (!negative && magnitude == kLimit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    return message;
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw ConversionError(NotAnIntegerMessage(text));
}

} // namespace rules
