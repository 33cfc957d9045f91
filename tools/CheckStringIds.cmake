# Holds the string ids to one home: every id in Platform/StringIds.h names a row of
# Resource/StringTable.inc (a mistyped number names none), no number or name is declared there
# twice, and no other source file gives a string id a number of its own:
#   - no "kString..." constant is declared elsewhere, whatever its type or qualifiers;
#   - a constant passed to a function that reads the table (ResourceString, LoadResourceString,
#     ResourceText, and every one-parameter function that hands its int on to one of them) is one
#     of Platform/StringIds.h or an alias of one ("= kString..."), never a number of its own;
#   - such a function is never called with a bare number.
#
# Run as: cmake -DSOURCE_DIR=<repo>/Source -DTABLE=<repo>/Resource/StringTable.inc -P CheckStringIds.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

source_check_begin(CheckStringIds SOURCE_DIR TABLE)

file(STRINGS ${TABLE} rows REGEX "^{[0-9]+, ")
set(table_ids "")
foreach(row IN LISTS rows)
  if(row MATCHES "^{([0-9]+), ")
    list(APPEND table_ids ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT table_ids)
  message(FATAL_ERROR "CheckStringIds: no table rows read")
endif()

set(seen_ids "")
set(seen_names "")
file(STRINGS ${SOURCE_DIR}/Platform/StringIds.h declarations REGEX "constexpr int k[A-Za-z0-9]+ = [0-9]+;")
foreach(line IN LISTS declarations)
  string(REGEX MATCH "constexpr int (k[A-Za-z0-9]+) = ([0-9]+);" found "${line}")
  set(name ${CMAKE_MATCH_1})
  set(id ${CMAKE_MATCH_2})
  if(NOT id IN_LIST table_ids)
    source_check_fault(Platform/StringIds.h "${name} = ${id} names no row of the string table")
  endif()
  if(id IN_LIST seen_ids)
    source_check_fault(Platform/StringIds.h "${id} is declared twice (again as ${name})")
  endif()
  if(name IN_LIST seen_names)
    source_check_fault(Platform/StringIds.h "${name} is declared twice")
  endif()
  list(APPEND seen_ids ${id})
  list(APPEND seen_names ${name})
endforeach()

source_check_files(sources ${SOURCE_DIR} *.h *.cpp)
list(REMOVE_ITEM sources Platform/StringIds.h)
set(number_declaration "(const|constexpr)[ \t]+[A-Za-z_:<> ]*[ \t]+(k[A-Za-z0-9_]+)[ \t]*(=[ \t]*|\\{[ \t]*)([0-9]+)")

# The functions that read the table: ours, and the wrappers that hand their one int on to one.
set(readers ResourceString LoadResourceString ResourceText)
set(wrapper_form "([A-Za-z_][A-Za-z0-9_]*)\\(int ([A-Za-z_][A-Za-z0-9_]*)\\)[ \t\r\n]*{[^}]*(ResourceString|LoadResourceString|ResourceText)\\(([A-Za-z_][A-Za-z0-9_]*)\\)")
set(numbered_names "")
foreach(relative IN LISTS sources)
  file(READ ${SOURCE_DIR}/${relative} content_${relative})
  string(REGEX MATCHALL "${wrapper_form}" wrappers "${content_${relative}}")
  foreach(wrapper IN LISTS wrappers)
    string(REGEX MATCH "${wrapper_form}" parts "${wrapper}")
    if(CMAKE_MATCH_2 STREQUAL CMAKE_MATCH_4 AND NOT CMAKE_MATCH_1 IN_LIST readers)
      list(APPEND readers ${CMAKE_MATCH_1})
    endif()
  endforeach()
  string(REGEX MATCHALL "${number_declaration}" numbered "${content_${relative}}")
  foreach(declaration IN LISTS numbered)
    string(REGEX MATCH "${number_declaration}" parts "${declaration}")
    list(APPEND numbered_names ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_2 MATCHES "^kString")
      source_check_fault("${relative}" "declares a string id outside Platform/StringIds.h: ${declaration}")
    endif()
  endforeach()
endforeach()
list(JOIN readers "|" reader_names)

foreach(relative IN LISTS sources)
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(${reader_names})\\([ \t]*[A-Za-z0-9_:]+" calls "${content_${relative}}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^.*\\([ \t]*" "" argument "${call}")
    string(REGEX REPLACE "^.*::" "" argument "${argument}")
    if(argument MATCHES "^[0-9]+$")
      string(REGEX REPLACE "^[^A-Za-z_]" "" call "${call}")
      source_check_fault("${relative}" "reads the string table by a bare number: ${call}")
    elseif(argument MATCHES "^k[A-Z]" AND argument IN_LIST numbered_names)
      source_check_fault("${relative}" "reads the string table through ${argument}, a number declared outside Platform/StringIds.h")
    endif()
  endforeach()
endforeach()

list(LENGTH seen_ids checked)
source_check_end(${checked} "string ids" "fault(s) in the string ids" "the ${checked} string ids have one home and a text each")
