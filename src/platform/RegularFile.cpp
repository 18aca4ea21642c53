/*
 * Words a byte count in the largest 1024-based unit it reaches, up to GB.
 */
#include "platform/RegularFile.h"

namespace platform {

QString FileSizeText(qint64 bytes)
{
    constexpr qint64 kKilo = 1024;
    if (bytes < kKilo)
        return QStringLiteral("%1 bytes").arg(bytes);
    // Rounds up in whole numbers: 1025 bytes gives 2048 / 1024, "2 KB".
    if (bytes < kKilo * kKilo)
        return QStringLiteral("%1 KB").arg((bytes + kKilo - 1) / kKilo);
    if (bytes < kKilo * kKilo * kKilo)
        return QStringLiteral("%1 MB").arg((bytes + kKilo * kKilo - 1) / (kKilo * kKilo));
    return QStringLiteral("%1 GB").arg(double(bytes) / double(kKilo * kKilo * kKilo), 0, 'f', 1);
}

} // namespace platform
