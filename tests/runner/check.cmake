# Runs one runner check: the file's first line "# exit N" gives the status
# the runner must end with; every later "# output: TEXT" line must appear in
# what it prints.
file(STRINGS ${FILE} lines)
list(GET lines 0 first)
string(REGEX MATCH "^# exit ([0-9])" _ "${first}")
set(expected_exit ${CMAKE_MATCH_1})
execute_process(COMMAND ${RUNNER} ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL expected_exit)
  message(FATAL_ERROR "exit ${status}, expected ${expected_exit}\n${out}${err}")
endif()
foreach(line ${lines})
  if(line MATCHES "^# output: (.*)$")
    string(FIND "${out}" "${CMAKE_MATCH_1}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing output '${CMAKE_MATCH_1}' in:\n${out}")
    endif()
  endif()
endforeach()
