# Included after every project() of a Windows cross-build (see mingw-w64.cmake).
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(PKG_CONFIG_EXECUTABLE pkg-config CACHE FILEPATH "")
