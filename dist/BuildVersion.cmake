# The version a build calls itself (--version of both programs, the Debian
# package): the project's version for a release, and between releases the
# release it follows with the commit's date and hash, as Debian names
# snapshots ("3.0+git20270104.fa9e852"), so that every build of new work
# sorts after the release it follows and before the next one.
#
# A release is a commit tagged with the version (v3.0 or 3.0) whose NEWS.md
# has the version's dated section. A source tree without .git (an unpacked
# tarball) is a release when NEWS.md's newest section is the version's dated
# one; else it is named after its date (SOURCE_DATE_EPOCH) as "+src". Who
# knows better (a distribution building a tarball of a known commit) gives
# CORVELLE_BUILD_VERSION.
function(corvelle_build_version out_var)
  set(version "${PROJECT_VERSION}")
  file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS.md headings REGEX "^## ")
  list(GET headings 0 newest)
  string(REGEX REPLACE "\\." "\\\\." escaped "${version}")
  set(dated "^## ${escaped} \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)[ ]*$")
  set(released FALSE)
  foreach(heading IN LISTS headings)
    if(heading MATCHES "${dated}")
      set(released TRUE)
    endif()
  endforeach()

  find_package(Git QUIET)
  set(commit "")
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT commit MATCHES "^[0-9a-f]+$")
      set(commit "")
    endif()
  endif()

  if(NOT commit STREQUAL "")
    # A new commit or tag changes the version: the build looks again (a
    # folder's time changes as a tag is made in it).
    foreach(ref HEAD packed-refs refs/tags)
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path ${ref}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      get_filename_component(path "${path}" ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
      if(EXISTS "${path}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
      endif()
    endforeach()
    execute_process(COMMAND ${GIT_EXECUTABLE} symbolic-ref -q HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT branch STREQUAL "")
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path ${branch}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      get_filename_component(path "${path}" ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
      if(EXISTS "${path}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
      endif()
    endif()

    execute_process(COMMAND ${GIT_EXECUTABLE} tag --points-at HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE tags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\n" ";" tags "${tags}")
    if(released AND ("v${version}" IN_LIST tags OR "${version}" IN_LIST tags))
      set(${out_var} "${version}" PARENT_SCOPE)
      return()
    endif()
    # The commit's own date, in UTC, whatever the builder's time zone.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                            ${GIT_EXECUTABLE} log -1 --format=%cd --date=format-local:%Y%m%d HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(SUBSTRING "${commit}" 0 7 short)
    set(${out_var} "${version}+git${day}.${short}" PARENT_SCOPE)
    return()
  endif()

  if(newest MATCHES "${dated}")
    set(${out_var} "${version}" PARENT_SCOPE)
  elseif("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    string(TIMESTAMP day "%Y%m%d" UTC)
    set(${out_var} "${version}+src${day}" PARENT_SCOPE)
  else()
    set(${out_var} "${version}+src" PARENT_SCOPE)
  endif()
endfunction()

set(CORVELLE_BUILD_VERSION "" CACHE STRING
    "The version the build calls itself (empty: the release's, or the commit's between releases)")
if(CORVELLE_BUILD_VERSION STREQUAL "")
  corvelle_build_version(CORVELLE_BUILD_VERSION)
endif()
if(NOT CORVELLE_BUILD_VERSION MATCHES "^[0-9][A-Za-z0-9.+~]*$")
  message(FATAL_ERROR "The build's version \"${CORVELLE_BUILD_VERSION}\" is not one Debian "
                      "can order: digits first, then only letters, digits and . + ~")
endif()
message(STATUS "Corvelle ${CORVELLE_BUILD_VERSION}")
