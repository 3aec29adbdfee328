# Installing Vorlane like any other desktop program: the two executables, the
# desktop entry, the icon in the hicolor theme, the AppStream metadata, the
# manual page and bash completion of vorlane-tool, and a Debian package of all
# of it ("cpack -G DEB" in the build folder). Also the version header the
# program reports its version from.
include(GNUInstallDirs)

set(VORLANE_APP_ID org.vorlane.Vorlane)
set(VORLANE_RELEASE_DATE 2026-12-18)  # of the release PROJECT_VERSION names
set(VORLANE_HOMEPAGE "https://vorlane.org" CACHE STRING "The project's home page (metadata, package)")
set(VORLANE_SCREENSHOT_URL "${VORLANE_HOMEPAGE}/docs/screenshots" CACHE STRING
    "Where the published copies of docs/screenshots are (metadata)")

# --- the version ------------------------------------------------------------
configure_file(${PROJECT_SOURCE_DIR}/src/platform/version.h.in
               ${PROJECT_BINARY_DIR}/generated/platform/version.h @ONLY)
target_include_directories(vorlane_platform PUBLIC ${PROJECT_BINARY_DIR}/generated)

# --- what is installed --------------------------------------------------------
install(TARGETS vorlane vorlane-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/${VORLANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PROJECT_SOURCE_DIR}/data/${VORLANE_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${VORLANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${VORLANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG drawing and the PNG sizes rendered from it
# (scripts/render-icons.sh), which the program also carries in its resources.
set(VORLANE_ICON_SIZES 16 22 24 32 48 64 128 256)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${VORLANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS VORLANE_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/${VORLANE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/vorlane-tool.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vorlane-tool)

# The manual page, from the tool's own --help and --version and the sections
# of data/vorlane-tool.h2m.
find_program(VORLANE_HELP2MAN help2man)
if(VORLANE_HELP2MAN)
  set(manPage ${PROJECT_BINARY_DIR}/data/vorlane-tool.1)
  add_custom_command(OUTPUT ${manPage}.gz
    COMMAND ${VORLANE_HELP2MAN} --no-info --section=1
            "--name=the Vorlane arcade front end's logic from the command line"
            --include=${PROJECT_SOURCE_DIR}/data/vorlane-tool.h2m
            --output=${manPage} $<TARGET_FILE:vorlane-tool>
    COMMAND gzip -n -9 -f ${manPage}
    DEPENDS vorlane-tool ${PROJECT_SOURCE_DIR}/data/vorlane-tool.h2m
    COMMENT "Writing the manual page of vorlane-tool"
    VERBATIM)
  add_custom_target(vorlane-manpage ALL DEPENDS ${manPage}.gz)
  install(FILES ${manPage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man not found: vorlane-tool's manual page is not built (apt-get install help2man)")
endif()

# --- the Debian package -------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorlane developers")
set(CPACK_PACKAGE_CONTACT "The Vorlane developers <developers@vorlane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade emulator front end for MAME")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorlane keeps a catalogue of MAME game sets with their ROM presence, shows
their snapshots, history and driver notes, and launches them in the emulator
with the options set in its preferences. A utility window builds the
catalogue from the emulator's own lists and audits the ROM folder. The
vorlane-tool command runs the same logic from a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORLANE_HOMEPAGE})
# The libraries come from the executables; the X11 platform plugin is loaded
# at run time, and so is the SQLite driver of Qt SQL: both are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# Qt's own translations (the standard buttons and dialogs) are loaded at run
# time beside the program's, which it carries itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mame, qt6-translations-l10n")
include(CPack)

if(VORLANE_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()
