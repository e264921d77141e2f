# Installs the desktop entry with the program's absolute path under the prefix it is
# installed to, so that the menu starts it even when <prefix>/bin is not on PATH (a prefix
# in the home folder, such as ~/.local). Run at install time (install(SCRIPT)) with
#   CLIPWRIGHT_DESKTOP_SOURCE   the desktop entry with Exec=clipwright and TryExec=clipwright
#   CLIPWRIGHT_DESKTOP_STAGING  a file in the build folder to write the entry to first
#   CLIPWRIGHT_INSTALL_BINDIR   the commands' folder, relative to the prefix
get_filename_component(_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(_program "${_prefix}/${CLIPWRIGHT_INSTALL_BINDIR}/clipwright")
# Exec takes a quoted argument where the path holds characters that need it; inside the
# quotes ", `, $ and \ are escaped, and the string's own escape doubles each backslash.
set(_exec "${_program}")
string(REPLACE "%" "%%" _exec "${_exec}")
if(_exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REPLACE "\\" "\\\\\\\\" _exec "${_exec}")
  string(REPLACE "\"" "\\\\\"" _exec "${_exec}")
  string(REPLACE "`" "\\\\`" _exec "${_exec}")
  string(REPLACE "$" "\\\\$" _exec "${_exec}")
  set(_exec "\"${_exec}\"")
endif()
# TryExec is a plain string: only the backslash is escaped.
string(REPLACE "\\" "\\\\" _try "${_program}")
file(READ "${CLIPWRIGHT_DESKTOP_SOURCE}" _entry)
string(REPLACE "\nExec=clipwright " "\nExec=${_exec} " _entry "${_entry}")
string(REPLACE "\nTryExec=clipwright\n" "\nTryExec=${_try}\n" _entry "${_entry}")
file(WRITE "${CLIPWRIGHT_DESKTOP_STAGING}" "${_entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${CLIPWRIGHT_INSTALL_DATADIR}/applications"
  TYPE FILE FILES "${CLIPWRIGHT_DESKTOP_STAGING}")
