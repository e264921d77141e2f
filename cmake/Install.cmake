# Installing and packaging: `cmake --install` and the Debian package (cpack -G DEB).
#
#   <prefix>/lib/clipwright/   the program folder: clipwright, clipwright-cli, tcore, mcore
#   <prefix>/share/clipwright/  Res.rcc, Help.html and translations/ (the .qm files of the
#                              program's languages)
#   <prefix>/bin/clipwright, <prefix>/bin/clipwright-cli   symbolic links to the programs in it
#
# The installed folder has no Config/, so the program runs in installed mode there and keeps
# its settings and log in the user's XDG folders.
include(GNUInstallDirs)
set(CLIPWRIGHT_INSTALL_APPDIR lib/clipwright CACHE STRING
  "The program folder, relative to the installation prefix")

install(TARGETS clipwright clipwright-cli tcore mcore RUNTIME DESTINATION ${CLIPWRIGHT_INSTALL_APPDIR})
# The architecture-independent files go to share/, where the program looks for them when its
# own folder does not hold them (AppPaths::DataDir).
install(FILES ${CLIPWRIGHT_APP_DIR}/Res.rcc ${CLIPWRIGHT_APP_DIR}/Help.html
  DESTINATION ${CMAKE_INSTALL_DATADIR}/clipwright)

# bin/clipwright and bin/clipwright-cli: relative links made in the build tree and installed
# as links, so they hold under any prefix and in a package's staging folder.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-bin)
foreach(_program clipwright clipwright-cli)
  file(RELATIVE_PATH _link_target /p/${CMAKE_INSTALL_BINDIR}
    /p/${CLIPWRIGHT_INSTALL_APPDIR}/${_program})
  set(_link ${CMAKE_BINARY_DIR}/install-bin/${_program})
  file(CREATE_LINK ${_link_target} ${_link} SYMBOLIC)
  install(FILES ${_link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The package's Depends. The package tools find the libraries the executables link to
# (libavformat among them, through the encoder) with the floors their symbols need; the program
# also opens libmpv with dlopen, which they cannot see, so it is named here by its package,
# which Debian names after the soname (libmpv.so.2 is in libmpv2). Its soname already fixes
# the interface we use, so no version floor is added.
string(REGEX REPLACE "^(.+)\\.so\\.([0-9]+)$" "\\1\\2" _mpv_dep ${CLIPWRIGHT_LIBMPV_SONAME})

# The documents Debian expects of a package: the machine-readable copyright file, the
# changelog and the man pages, compressed as the policy asks (gzip -n: no time stamp).
set(_package_doc ${CMAKE_BINARY_DIR}/package-doc)
file(MAKE_DIRECTORY ${_package_doc})
set(_man_pages clipwright.1 clipwright-cli.1)
set(_compressed ${_package_doc}/changelog.gz)
add_custom_command(OUTPUT ${_package_doc}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/resources/package/changelog > ${_package_doc}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/package/changelog VERBATIM)
# The pages' header names the project's version.
foreach(_page ${_man_pages})
  set(_source ${CMAKE_SOURCE_DIR}/resources/desktop/${_page})
  file(READ ${_source} _text)
  string(REGEX REPLACE "\"Clipwright [0-9.]+\"" "\"Clipwright ${PROJECT_VERSION}\"" _text "${_text}")
  file(CONFIGURE OUTPUT ${_package_doc}/${_page} CONTENT "${_text}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_source})
  add_custom_command(OUTPUT ${_package_doc}/${_page}.gz
    COMMAND gzip -9nc ${_package_doc}/${_page} > ${_package_doc}/${_page}.gz
    DEPENDS ${_package_doc}/${_page} VERBATIM)
  list(APPEND _compressed ${_package_doc}/${_page}.gz)
  install(FILES ${_package_doc}/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(clipwright_package_docs ALL DEPENDS ${_compressed})
# The copyright file, the changelog and lintian's overrides belong to the system's package:
# installed under the prefix /usr only (the package, or DESTDIR=... with --prefix /usr), not
# into a home folder's ~/.local or another prefix.
# A Debian source package's build installs its own (debian/) with debhelper instead.
option(CLIPWRIGHT_INSTALL_PACKAGE_DOCS "Install the package documents and lintian overrides" ON)
if(CLIPWRIGHT_INSTALL_PACKAGE_DOCS)
  install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/clipwright\"
        TYPE FILE FILES \"${CMAKE_SOURCE_DIR}/debian/copyright\"
        \"${_package_doc}/changelog.gz\")
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\"
        TYPE FILE RENAME clipwright FILES \"${CMAKE_SOURCE_DIR}/resources/package/lintian-overrides\")
    endif()")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clipwright)
set(CPACK_PACKAGE_VENDOR "The Clipwright developers")
set(CPACK_PACKAGE_CONTACT "Clipwright <support@clipwright.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert video and audio for phones and portable players")
set(CPACK_PACKAGE_DESCRIPTION
  "Clipwright converts video and audio files into formats for mobile phones\n\
and portable players: 3GP and 3G2, MP4, AMR, AAC and MP3, and for today's\n\
phones H.264 and H.265 MP4 and M4A. Files can be trimmed while watching\n\
them in a built-in preview and converted in one batch with built-in or\n\
own quality profiles, each output within a size limit if wanted.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://clipwright.example.org)
# The build's version (cmake/Version.cmake): between releases it carries the commit, so a
# newer build installs over an older one (clipwright_1.1.0~git20261211.143012.bb95918_amd64.deb).
set(CPACK_PACKAGE_VERSION ${CLIPWRIGHT_FULL_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${CLIPWRIGHT_FULL_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Every language the program ships is chosen from the user's locale, so what it needs is a
# dependency, not a recommendation that an install without Recommends leaves out: Chinese
# captions need a font with its characters (any common one will do), and Qt's own dialogs
# (the folder chooser, the buttons of message boxes) take their texts from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "${_mpv_dep}, fonts-liberation, fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n, xdg-utils")
include(CPack)
