# Holds the C++ sources to .clang-format: every .h and .cpp under Source/, tests/, bench/ and
# tools/ must come out of clang-format unchanged.
#
# Run as: cmake -DREPO_DIR=<repo> [-DCLANG_FORMAT=<program>] -P CheckFormat.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT REPO_DIR)
  message(FATAL_ERROR "CheckFormat: REPO_DIR is not set")
endif()
get_filename_component(REPO_DIR "${REPO_DIR}" ABSOLUTE)
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
endif()

set(sources "")
foreach(folder Source tests bench tools)
  file(GLOB_RECURSE found ${REPO_DIR}/${folder}/*.h ${REPO_DIR}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
list(LENGTH sources checked)
if(checked EQUAL 0)
  message(FATAL_ERROR "CheckFormat: no sources under ${REPO_DIR}")
endif()

# One call for all files keeps the check quick; clang-format names each file it would change.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  WORKING_DIRECTORY ${REPO_DIR} RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]*error: code should be clang-formatted[^\n]*" faults "${report}")
  list(LENGTH faults count)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "CheckFormat: ${count} place(s) differ from .clang-format (run clang-format -i on the files named)")
endif()
message(STATUS "CheckFormat: the ${checked} sources keep to .clang-format")
