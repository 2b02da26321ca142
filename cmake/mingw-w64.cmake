# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which
# std::thread needs). LUMORA_WINDOWS_PREFIX names the folder of the libraries built for it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LUMORA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMORA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMORA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMORA_MINGW}-windres)
set(CMAKE_AR ${LUMORA_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${LUMORA_MINGW}-ranlib CACHE FILEPATH "")
set(CMAKE_ASM_NASM_COMPILER nasm)

if(NOT LUMORA_WINDOWS_PREFIX)
  set(LUMORA_WINDOWS_PREFIX $ENV{LUMORA_WINDOWS_PREFIX})
endif()
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMORA_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH ${LUMORA_WINDOWS_PREFIX} /usr/${LUMORA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything links statically: the platform module prefers import libraries (.dll.a), which
# would make the programs need zlib1.dll and the like beside them, so each project() takes
# the static archives only.
set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-static.cmake)

# pkg-config answers about the Windows libraries only (ours and mingw-w64's zlib), never the
# host's.
set(ENV{PKG_CONFIG_LIBDIR}
    ${LUMORA_WINDOWS_PREFIX}/lib/pkgconfig:/usr/${LUMORA_MINGW}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
