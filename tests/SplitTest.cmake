# Read by CTest (TEST_INCLUDE_FILES): registers one CTest test for each test function of a QtTest
# binary, and one for each data row ("function:tag") of the functions BASEUI_SPLIT_ROWS names, as
# the binary itself lists them, so a new function, data row or script is picked up without a list
# to keep. Every test process costs a start (most under the sanitizers): rows only where they are long.
# Set by the including file: BASEUI_SPLIT_NAME, _EXE, _ROWS, _ENV, _TIMEOUT, _CMAKE (CTest has no
# CMAKE_COMMAND); _EMULATOR, what runs a cross-built binary (empty otherwise).
if(NOT EXISTS "${BASEUI_SPLIT_EXE}")
  add_test("${BASEUI_SPLIT_NAME} (not built)" "${BASEUI_SPLIT_EXE}")
  return()
endif()
set(_list_option -datatags)
execute_process(COMMAND "${BASEUI_SPLIT_CMAKE}" -E env ${BASEUI_SPLIT_ENV} ${BASEUI_SPLIT_EMULATOR} "${BASEUI_SPLIT_EXE}" ${_list_option}
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  # Loud: a test that fails with what the listing said.
  string(REPLACE ";" "," _err "${_err}")
  add_test("${BASEUI_SPLIT_NAME} (cannot list its tests)" "${BASEUI_SPLIT_CMAKE}" -E echo "${BASEUI_SPLIT_EXE} ${_list_option}: ${_rc} ${_err}")
  set_tests_properties("${BASEUI_SPLIT_NAME} (cannot list its tests)" PROPERTIES WILL_FAIL TRUE)
  return()
endif()
string(REPLACE ";" "\\;" _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")
set(_count 0)
set(_seen "")
foreach(_line IN LISTS _lines)
  # "Class function" or "Class function tag"
  if(NOT _line MATCHES "^[^ ]+ ([A-Za-z0-9_]+)( (.+))?$")
    continue()
  endif()
  # (list(FIND), not IN_LIST: CTest reads this without the project's policies)
  set(_arg "${CMAKE_MATCH_1}")
  set(_tag "${CMAKE_MATCH_3}")
  list(FIND BASEUI_SPLIT_ROWS "${_arg}" _by_rows)
  if(NOT _tag STREQUAL "" AND _by_rows GREATER -1)
    set(_arg "${_arg}:${_tag}")
  endif()
  list(FIND _seen "${_arg}" _known)
  if(_known GREATER -1)
    continue()
  endif()
  list(APPEND _seen "${_arg}")
  set(_name "${BASEUI_SPLIT_NAME} ${_arg}")
  add_test("${_name}" ${BASEUI_SPLIT_EMULATOR} "${BASEUI_SPLIT_EXE}" "${_arg}")
  set_tests_properties("${_name}" PROPERTIES TIMEOUT ${BASEUI_SPLIT_TIMEOUT} ENVIRONMENT "${BASEUI_SPLIT_ENV}")
  math(EXPR _count "${_count} + 1")
endforeach()
if(_count EQUAL 0)
  add_test("${BASEUI_SPLIT_NAME} (lists no tests)" "${BASEUI_SPLIT_CMAKE}" -E false)
endif()
