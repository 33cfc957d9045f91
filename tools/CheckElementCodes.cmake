# Refuses an element code written as a bare number where code tests one: the codes have their names
# in Data/ThemeElementCode.h, and a number at a comparison says nothing and drifts from them. In
# the folders above Platform and Qmg (whose "codes" are other things) it refuses
#   - a comparison of a code or kind (a name holding "code", "Element" or "kind", a call of one
#     included) with a number other than 0 (0 and -1 are "first" and "none", never a code's name):
#     "code == 23", "m_nSlotElement <= 11", "m_model.ElementCode() != 18";
#   - a case label with such a number in a switch over a code or kind: "switch (code) { case 4:".
#
# Run as: cmake -DSOURCE_DIR=<repo>/Source -P CheckElementCodes.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

source_check_begin(CheckElementCodes SOURCE_DIR)

set(holder "[A-Za-z0-9_]*([Cc]ode|[Ee]lement|[Kk]ind)[A-Za-z0-9_]*(\\(\\))?")
set(number "[1-9][0-9]*([^0-9A-Za-z_.]|$)")
set(comparison "${holder}[ \t]*(==|!=|<=|>=|<|>)[ \t]*${number}")
set(switch_form "switch[ \t]*\\(([^)]*)\\)[ \t\r\n]*{[^}]*")
set(holder_only "([Cc]ode|[Ee]lement|[Kk]ind)")
set(bare_case "case[ \t]+[1-9][0-9]*[ \t]*:")

source_check_files(sources ${SOURCE_DIR} *.h *.cpp)
set(checked 0)
foreach(relative IN LISTS sources)
  if(relative MATCHES "^(Platform|Qmg)/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(READ ${SOURCE_DIR}/${relative} content)
  # A ";" would split a line or a switch's body into list items.
  string(REPLACE ";" " " content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    string(REGEX MATCHALL "${comparison}" found "${line}")
    foreach(comparing IN LISTS found)
      source_check_fault("${relative}" "compares an element code with a bare number: ${comparing}")
    endforeach()
  endforeach()
  string(REGEX MATCHALL "${switch_form}" switches "${content}")
  foreach(body IN LISTS switches)
    string(REGEX MATCH "${switch_form}" parts "${body}")
    set(expression "${CMAKE_MATCH_1}")
    if(NOT expression MATCHES "${holder_only}")
      continue()
    endif()
    string(REGEX MATCHALL "${bare_case}" cases "${body}")
    foreach(label IN LISTS cases)
      source_check_fault("${relative}" "switch (${expression}) has a bare element code: ${label}")
    endforeach()
  endforeach()
endforeach()

source_check_end(${checked} sources "bare element code(s)" "the ${checked} sources name their element codes")
