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

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckElementCodes: SOURCE_DIR is not set")
endif()
# A folder given relative to the working folder would glob nothing and pass.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Files whose comparisons are still to take the names; each leaves the list when it does.
set(pending)

set(holder "[A-Za-z0-9_]*([Cc]ode|[Ee]lement|[Kk]ind)[A-Za-z0-9_]*(\\(\\))?")
set(number "[1-9][0-9]*([^0-9A-Za-z_.]|$)")
set(comparison "${holder}[ \t]*(==|!=|<=|>=|<|>)[ \t]*${number}")
set(switch_form "switch[ \t]*\\(([^)]*)\\)[ \t\r\n]*{[^}]*")
set(holder_only "([Cc]ode|[Ee]lement|[Kk]ind)")
set(bare_case "case[ \t]+[1-9][0-9]*[ \t]*:")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults 0)
set(checked 0)
foreach(relative IN LISTS sources)
  if(relative MATCHES "^(Platform|Qmg)/" OR relative IN_LIST pending)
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
      message(NOTICE "${relative}: compares an element code with a bare number: ${comparing}")
      math(EXPR faults "${faults} + 1")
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
      message(NOTICE "${relative}: switch (${expression}) has a bare element code: ${label}")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "CheckElementCodes: no sources read")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "CheckElementCodes: ${faults} bare element code(s)")
endif()
message(STATUS "CheckElementCodes: the ${checked} sources name their element codes")
