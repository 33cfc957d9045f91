# What the source checks (tools/Check*.cmake, run with cmake -P) share, so each check holds only
# its own rule: the folders it was given, the files it reads, one count of the offenders it
# reports, and its verdict. A check reads
#   source_check_begin(<Name> <VAR>...)   each VAR (a path) must be set; it is made absolute
#   source_check_files(<out> <root> <glob>...)   the files below root, relative to it; none fails
#   source_check_fault(<where> <text>)    names one offender and counts it
#   source_check_end(<count> <what> <verdict> <summary>)
# A check that read nothing would pass whatever the tree holds, so finding no files fails, and
# so does an end whose count is 0 (what the check read, after its own filter). The end fails
# too when any offender was named, with "<count of offenders> <verdict>"; otherwise it says
# the summary.

# The name is kept for the messages of the calls that follow.
function(source_check_begin name)
  set_property(GLOBAL PROPERTY source_check_name ${name})
  set_property(GLOBAL PROPERTY source_check_faults 0)
  foreach(variable IN LISTS ARGN)
    if(NOT ${variable})
      message(FATAL_ERROR "${name}: ${variable} is not set")
    endif()
    # A path given relative to the working folder would read nothing and pass.
    get_filename_component(absolute "${${variable}}" ABSOLUTE)
    set(${variable} "${absolute}" PARENT_SCOPE)
  endforeach()
endfunction()

function(source_check_files out root)
  set(globs "")
  foreach(glob IN LISTS ARGN)
    list(APPEND globs "${root}/${glob}")
  endforeach()
  file(GLOB_RECURSE found RELATIVE "${root}" ${globs})
  if(NOT found)
    get_property(name GLOBAL PROPERTY source_check_name)
    message(FATAL_ERROR "${name}: no sources under ${root}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(source_check_fault where text)
  message(NOTICE "${where}: ${text}")
  get_property(faults GLOBAL PROPERTY source_check_faults)
  math(EXPR faults "${faults} + 1")
  set_property(GLOBAL PROPERTY source_check_faults ${faults})
endfunction()

function(source_check_end count what verdict summary)
  get_property(name GLOBAL PROPERTY source_check_name)
  get_property(faults GLOBAL PROPERTY source_check_faults)
  if(count EQUAL 0)
    message(FATAL_ERROR "${name}: no ${what} read")
  endif()
  if(faults GREATER 0)
    message(FATAL_ERROR "${name}: ${faults} ${verdict}")
  endif()
  message(STATUS "${name}: ${summary}")
endfunction()
