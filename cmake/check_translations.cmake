# The test "translations_complete": every text of the sources and forms has a
# finished German and Japanese translation. lupdate runs over the sources into
# copies of the .ts files (so the check does not depend on the last build) and
# lrelease reports what is unfinished.
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DSOURCES_LIST=... -DWORK_DIR=... -DTS_FILES="a;b" -P this
set(_failed FALSE)
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts ${TS_FILES})
  get_filename_component(_name ${ts} NAME)
  set(_copy ${WORK_DIR}/${_name})
  file(COPY_FILE ${ts} ${_copy})
  execute_process(COMMAND ${LUPDATE} -silent -I ${SOURCE_DIR}/src -locations none -no-obsolete @${SOURCES_LIST}
                          -ts ${_copy} RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${_name}")
  endif()
  execute_process(COMMAND ${LRELEASE} ${_copy} -qm ${WORK_DIR}/${_name}.qm
                  OUTPUT_VARIABLE _report ERROR_VARIABLE _report RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${_name}:\n${_report}")
  endif()
  message("${_name}: ${_report}")
  set(_unfinished 0)
  if(_report MATCHES "([0-9]+) unfinished")
    set(_unfinished ${CMAKE_MATCH_1})
  endif()
  set(_untranslated 0)
  if(_report MATCHES "Ignored ([0-9]+) untranslated")
    set(_untranslated ${CMAKE_MATCH_1})
  endif()
  if(_unfinished GREATER 0 OR _untranslated GREATER 0)
    set(_failed TRUE)
    # The texts that wait for a translation.
    file(READ ${_copy} _xml)
    string(REPLACE ";" "&#59;" _xml "${_xml}")
    string(REPLACE "<message" ";" _messages "${_xml}")
    set(_count 0)
    foreach(m IN LISTS _messages)
      if(m MATCHES "type=\"unfinished\"" AND m MATCHES "<source>([^<]*)</source>")
        message("  unfinished: ${CMAKE_MATCH_1}")
        math(EXPR _count "${_count} + 1")
      endif()
    endforeach()
    message(SEND_ERROR "${_name} has ${_count} unfinished entries. A build runs lupdate into "
            "translations/${_name} (or: ninja -C build vorlane_lupdate); translate each unfinished entry "
            "(linguist translations/${_name}, or edit the <translation> element and drop type=\"unfinished\"), "
            "then build and commit the .ts files.")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "The translations are not complete.")
endif()
