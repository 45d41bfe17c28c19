# Read by cpack when it makes the package. The archive writer stamps every
# member of the .deb (and the ar members around them) with SOURCE_DATE_EPOCH
# when it is set: the time the build was configured with, unless the caller
# gives one of its own.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "" AND NOT CPACK_CORVELLE_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_CORVELLE_SOURCE_DATE_EPOCH}")
endif()
