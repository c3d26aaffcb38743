# Cross-building Tarvok for 64-bit Windows on Debian with mingw-w64 (posix thread model).
# It only chooses compilers and search paths; what to build is decided by the project's options.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The full names pin the posix thread model: GCC 12's win32 model has no std::thread.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained exe: a program that needs the MinGW run-time DLLs ends under Wine with
# code 53 and no message.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
# Japanese text in the resource script is UTF-8.
set(CMAKE_RC_FLAGS_INIT "--codepage=65001")

# ctest runs the cross-built test programs through Wine; exit codes pass through unchanged.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The windows preset builds release at -O2: at -O3, GCC 12 reports a false -Wrestrict inside
# std::string (GCC bug 105329), which -Werror would turn into a failed build.
