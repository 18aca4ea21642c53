// The file is opened first and then judged by what the open handle is (a disk file, not
// a console, pipe or other device), so nothing can be swapped in between.
#include "platform/RegularFile.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <system_error>

namespace platform {

std::unique_ptr<QFile> OpenRegularFile(const QString& path, QString* refusal)
{
    const auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return std::unique_ptr<QFile>();
    };
    const QString native = QDir::toNativeSeparators(path);
    // Backup semantics let a folder be opened too, so that it can be named as one.
    HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        QString why = QString::fromStdString(
            std::system_category().message(static_cast<int>(::GetLastError())));
        return refuse(why.trimmed());
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool isDisk = ::GetFileType(handle) == FILE_TYPE_DISK;
    const bool known = isDisk && ::GetFileInformationByHandle(handle, &info);
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        return refuse(known ? QStringLiteral("It is a folder.")
                            : QStringLiteral("It is not a file but a device or pipe."));
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return refuse(QStringLiteral("The file cannot be read."));
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return refuse(file->errorString());
    }
    return file;
}

} // namespace platform
