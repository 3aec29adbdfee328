# The check behind "translations_complete" names every text without a
# finished translation with its file and line, and passes a complete file.
# A small source with three texts and a .ts file that translates one, leaves
# one unfinished and one empty.
#   cmake -DLUPDATE=... -DLRELEASE=... -DCHECK=check_translations.cmake -DWORK_DIR=... -P this
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/src)
file(WRITE ${WORK_DIR}/src/greeting.cpp
"#include <QCoreApplication>
QString done() { return QCoreApplication::translate(\"Greeting\", \"Good morning\"); }
QString waiting() { return QCoreApplication::translate(\"Greeting\", \"Good evening; see you\"); }
QString empty() { return QCoreApplication::translate(\"Greeting\", \"Good <b>night</b>\"); }
")
file(WRITE ${WORK_DIR}/sources.lst "${WORK_DIR}/src/greeting.cpp\n")
set(_header "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n<context>\n    <name>Greeting</name>\n")
set(_morning "    <message>\n        <source>Good morning</source>\n        <translation>Guten Morgen</translation>\n    </message>\n")
set(_night_empty "    <message>\n        <source>Good &lt;b&gt;night&lt;/b&gt;</source>\n        <translation></translation>\n    </message>\n")
set(_night "    <message>\n        <source>Good &lt;b&gt;night&lt;/b&gt;</source>\n        <translation>Gute &lt;b&gt;Nacht&lt;/b&gt;</translation>\n    </message>\n")
set(_evening "    <message>\n        <source>Good evening; see you</source>\n        <translation>Guten Abend; bis bald</translation>\n    </message>\n")
set(_footer "</context>\n</TS>\n")

function(run_check ts out rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DLRELEASE=${LRELEASE} -DSOURCE_DIR=${WORK_DIR}
                          -DSOURCES_LIST=${WORK_DIR}/sources.lst -DWORK_DIR=${WORK_DIR}/check -DTS_FILES=${ts}
                          -P ${CHECK}
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _out RESULT_VARIABLE _rc)
  set(${out} "${_out}" PARENT_SCOPE)
  set(${rc} "${_rc}" PARENT_SCOPE)
endfunction()

# Incomplete: the evening text is new (lupdate adds it unfinished), the
# night text is empty.
file(WRITE ${WORK_DIR}/incomplete_de.ts "${_header}${_morning}${_night_empty}${_footer}")
run_check(${WORK_DIR}/incomplete_de.ts _out _rc)
if(_rc EQUAL 0)
  message(FATAL_ERROR "An incomplete file passed the check:\n${_out}")
endif()
foreach(expected
    "src/greeting.cpp:3: \"Good evening; see you\" (context Greeting)"
    "src/greeting.cpp:4: \"Good <b>night</b>\" (context Greeting)"
    "incomplete_de.ts has 2 unfinished entries")
  string(FIND "${_out}" "${expected}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "The check does not say: ${expected}\nIt said:\n${_out}")
  endif()
endforeach()
string(FIND "${_out}" "Good morning" _at)
if(NOT _at EQUAL -1)
  message(FATAL_ERROR "The check names a translated text:\n${_out}")
endif()

# Complete: it passes, and the source tree's file is left as it was.
file(WRITE ${WORK_DIR}/complete_de.ts "${_header}${_morning}${_evening}${_night}${_footer}")
file(READ ${WORK_DIR}/complete_de.ts _before)
run_check(${WORK_DIR}/complete_de.ts _out _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "A complete file failed the check:\n${_out}")
endif()
file(READ ${WORK_DIR}/complete_de.ts _after)
if(NOT _before STREQUAL _after)
  message(FATAL_ERROR "The check changed the file it checks")
endif()
