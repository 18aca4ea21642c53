# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (package
# g++-mingw-w64-x86-64-posix), for the Windows build of the core (the "mingw" preset).
# Programs are linked statically, so that they run where no MinGW runtime libraries lie
# beside them (under Wine, for the tests).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AZC_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${AZC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${AZC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${AZC_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AZC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
