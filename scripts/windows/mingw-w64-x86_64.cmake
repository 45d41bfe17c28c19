# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix
# compilers are the ones with std::thread and std::mutex, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CORVELLE_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${CORVELLE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVELLE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVELLE_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${CORVELLE_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${CORVELLE_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

# Libraries and headers come only from the MinGW sysroot and the cross-built
# cache; Debian's own Linux ones must never be picked up. Programs (moc, rcc,
# lrelease) are the host's.
# The prefix comes from the environment, which try_compile projects inherit.
set(CMAKE_FIND_ROOT_PATH /usr/${CORVELLE_MINGW_TRIPLE} $ENV{CORVELLE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
