# The settings of a distribution's package build (cmake -C dist/package-options.cmake):
# only what the package installs is built, and "Check for updates" only tells
# of a new version, since the distribution's own packages update the program.
set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
# The system's own prefix: the private modules go into the multiarch library
# folder's corvelle/ (no maintainer script has to run ldconfig for them).
set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(CORVELLE_BENCH OFF CACHE BOOL "" FORCE)
set(CORVELLE_SANITIZE OFF CACHE BOOL "" FORCE)
set(CORVELLE_SELF_UPDATE OFF CACHE BOOL "" FORCE)
