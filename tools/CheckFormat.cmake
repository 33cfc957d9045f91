# Holds the C++ sources to .clang-format: every .h and .cpp under Source/, tests/, bench/ and
# tools/ must come out of clang-format unchanged.
#
# Run as: cmake -DREPO_DIR=<repo> [-DCLANG_FORMAT=<program>] -P CheckFormat.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

source_check_begin(CheckFormat REPO_DIR)
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
endif()

set(globs "")
foreach(folder Source tests bench tools)
  list(APPEND globs ${folder}/*.h ${folder}/*.cpp)
endforeach()
source_check_files(sources ${REPO_DIR} ${globs})
list(LENGTH sources checked)

# One call for all files keeps the check quick; clang-format names each file it would change.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  WORKING_DIRECTORY ${REPO_DIR} RESULT_VARIABLE result ERROR_VARIABLE report)
string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted[^\n]*" faults "${report}")
foreach(fault IN LISTS faults)
  string(REGEX MATCH "^([^ ]*): error: (.*)$" parts "${fault}")
  source_check_fault("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
endforeach()
if(NOT result EQUAL 0 AND NOT faults)
  message(FATAL_ERROR "CheckFormat: clang-format failed: ${report}")
endif()
source_check_end(${checked} sources "place(s) differ from .clang-format (run clang-format -i on the files named)"
  "the ${checked} sources keep to .clang-format")
