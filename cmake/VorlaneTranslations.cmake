# The interface's translations. Every build runs lupdate over the sources and
# forms into translations/vorlane_<language>.ts (without line numbers, so that
# a change elsewhere in a file leaves the .ts files alone), then lrelease makes
# the .qm files that the program carries as resources under :/i18n. A new
# text shows up in the .ts files as an unfinished entry; the test
# "translations_complete" fails until it is translated.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VORLANE_LANGUAGES de ja)
set(_ts_files)
set(_qm_files)
foreach(lang ${VORLANE_LANGUAGES})
  list(APPEND _ts_files ${PROJECT_SOURCE_DIR}/translations/vorlane_${lang}.ts)
  list(APPEND _qm_files ${PROJECT_BINARY_DIR}/translations/vorlane_${lang}.qm)
endforeach()
set(VORLANE_TS_FILES ${_ts_files})

file(GLOB_RECURSE _tr_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/resources/ui/*.ui)
list(JOIN _tr_sources "\n" _tr_list)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/sources.lst CONTENT "${_tr_list}\n")

set(_lupdate $<TARGET_FILE:Qt6::lupdate>)
set(_lrelease $<TARGET_FILE:Qt6::lrelease>)
set(_release_commands)
foreach(lang ${VORLANE_LANGUAGES})
  list(APPEND _release_commands COMMAND ${_lrelease} -silent ${PROJECT_SOURCE_DIR}/translations/vorlane_${lang}.ts
       -qm ${PROJECT_BINARY_DIR}/translations/vorlane_${lang}.qm)
endforeach()
add_custom_command(OUTPUT ${_qm_files}
  COMMAND ${_lupdate} -silent -I ${PROJECT_SOURCE_DIR}/src -locations none -no-obsolete @${PROJECT_BINARY_DIR}/translations/sources.lst
          -ts ${_ts_files}
  ${_release_commands}
  DEPENDS ${_tr_sources} ${_ts_files} ${PROJECT_BINARY_DIR}/translations/sources.lst
  COMMENT "Updating the translations (lupdate, lrelease)"
  VERBATIM)

add_library(vorlane_translations OBJECT)
qt_add_resources(vorlane_translations vorlane_translations PREFIX /i18n BASE ${PROJECT_BINARY_DIR}/translations
  FILES ${_qm_files})
target_link_libraries(vorlane_translations PUBLIC Qt6::Core)

# Updates only the .ts files (also "ninja vorlane_lupdate" before translating).
add_custom_target(vorlane_lupdate
  COMMAND ${_lupdate} -I ${PROJECT_SOURCE_DIR}/src -locations none -no-obsolete @${PROJECT_BINARY_DIR}/translations/sources.lst -ts ${_ts_files}
  VERBATIM)

# Fails while a text has no finished translation in a language.
function(vorlane_add_translations_test)
  add_test(NAME translations_complete
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLRELEASE=$<TARGET_FILE:Qt6::lrelease>
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSOURCES_LIST=${PROJECT_BINARY_DIR}/translations/sources.lst
            -DWORK_DIR=${PROJECT_BINARY_DIR}/translations/check "-DTS_FILES=${VORLANE_TS_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_translations.cmake)
endfunction()
