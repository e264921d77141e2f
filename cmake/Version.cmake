# The program's version, in one place: the project's VERSION, plus the commit for a build
# between releases, so that every build of a newer commit is a newer Debian version.
#
#   a commit tagged v<VERSION>                      <VERSION>
#   a commit after the tag v<VERSION>               <VERSION>+git<date>.<time>.<commit>
#   a commit before v<VERSION> is tagged            <VERSION>~git<date>.<time>.<commit>
#   no git checkout (a source archive)              <VERSION>
#
#   -DCLIPWRIGHT_PACKAGE_VERSION=V (a distribution's build)  V
#
# <date>.<time> is the commit's time in UTC (20261211.143012), so dpkg orders two builds
# of one day too; "~" sorts before the release, "+" after it. Sets CLIPWRIGHT_FULL_VERSION,
# CLIPWRIGHT_COMMIT_TIME (seconds since 1970, empty without git) and re-runs the
# configuration when the checked-out commit changes.
set(CLIPWRIGHT_FULL_VERSION ${PROJECT_VERSION})
set(CLIPWRIGHT_COMMIT_TIME "")
# A distribution's package build names its own version (debian/rules: the changelog's).
set(CLIPWRIGHT_PACKAGE_VERSION "" CACHE STRING "The version to stamp instead of the checkout's")
if(NOT CLIPWRIGHT_PACKAGE_VERSION STREQUAL "")
  set(CLIPWRIGHT_FULL_VERSION ${CLIPWRIGHT_PACKAGE_VERSION})
else()
  find_package(Git QUIET)
endif()
if(GIT_FOUND)
  # Only a checkout of this source counts, not one that a copy of it happens to lie in.
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _top
    RESULT_VARIABLE _failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _failed)
    file(REAL_PATH "${_top}" _top)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" _source)
    if(NOT _top STREQUAL _source)
      set(_failed 1)
    endif()
  endif()
  if(NOT _failed)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=7 HEAD
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _commit
      RESULT_VARIABLE _failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(GIT_FOUND AND NOT _failed)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE CLIPWRIGHT_COMMIT_TIME
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH: the commit's time, in UTC.
  set(_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${CLIPWRIGHT_COMMIT_TIME})
  string(TIMESTAMP _stamp "%Y%m%d.%H%M%S" UTC)
  if(_saved_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${_saved_epoch}")
  endif()
  set(_tag v${PROJECT_VERSION})
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --exact-match --match ${_tag} HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE _not_tagged
    OUTPUT_QUIET ERROR_QUIET)
  if(_not_tagged)
    execute_process(COMMAND ${GIT_EXECUTABLE} merge-base --is-ancestor ${_tag} HEAD
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE _before_tag
      OUTPUT_QUIET ERROR_QUIET)
    if(_before_tag)
      set(CLIPWRIGHT_FULL_VERSION ${PROJECT_VERSION}~git${_stamp}.${_commit})
    else()
      set(CLIPWRIGHT_FULL_VERSION ${PROJECT_VERSION}+git${_stamp}.${_commit})
    endif()
  endif()
  # A new commit, a checkout or a new tag changes one of these files: configure again.
  foreach(_what HEAD packed-refs refs/tags)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path ${_what}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _path
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_path ${_path} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
    if(EXISTS ${_path})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_path})
    endif()
  endforeach()
  execute_process(COMMAND ${GIT_EXECUTABLE} symbolic-ref -q HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _branch
    RESULT_VARIABLE _detached OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _detached)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path ${_branch}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _path
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_path ${_path} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
    if(EXISTS ${_path})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_path})
    endif()
  endif()
endif()
message(STATUS "Clipwright version ${CLIPWRIGHT_FULL_VERSION}")
