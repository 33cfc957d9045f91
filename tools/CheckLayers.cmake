# Refuses an include that climbs a layer. Every library exports Source/ as its include root, so
# the compiler would accept any header anywhere; this check holds the layer order instead:
#   Qmg                 Qmg only, and no Qt
#   Platform            Platform (not its Widgets)
#   Platform/Widgets    Platform
#   Data                Platform, Qmg, Data
#   Screens             Platform, Qmg, Data, Screens
#   Panes               Platform with Widgets, Qmg, Data, Screens, Panes
#   Model               Platform, Qmg, Data, Model
#   Export              Platform, Qmg, Data, Model, Screens, Export
#   the shell's folders, each the layers below the shell, itself and the shell folders before it:
#     Project < Frame < Canvas < Intro, Emulation, ExportShell < App
#   Source/main.cpp     anything
# "Resource/..." (the string table) may be included from any layer. Every include names its
# folder: a quoted include without one is refused everywhere but in main.cpp.
#
# Run as: cmake -DSOURCE_DIR=<repo>/Source -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

source_check_begin(CheckLayers SOURCE_DIR)

set(allowed_Qmg Qmg)
set(allowed_Platform Platform)
set(allowed_Widgets Platform Widgets)
set(allowed_Data Platform Qmg Data)
set(allowed_Model Platform Qmg Data Model)
set(allowed_Screens Platform Qmg Data Model Screens)
set(allowed_Panes Platform Widgets Qmg Data Model Screens Panes)
set(allowed_Export Platform Qmg Data Model Screens Export)
set(below_shell Platform Widgets Qmg Data Model Screens Panes Export)
set(allowed_Project ${below_shell} Project)
set(allowed_Frame ${allowed_Project} Frame)
set(allowed_Canvas ${allowed_Frame} Canvas)
set(allowed_Intro ${allowed_Canvas} Intro)
set(allowed_Emulation ${allowed_Canvas} Emulation)
set(allowed_ExportShell ${allowed_Frame} ExportShell)
set(allowed_App ${allowed_Canvas} Intro Emulation ExportShell App)

# The layer of a path below Source/ (a file, or an included name), from its first folder;
# without a folder: none (a file of the shell, an included name that names no folder).
function(layer_of path none out)
  if(path MATCHES "^Platform/Widgets/")
    set(${out} Widgets PARENT_SCOPE)
  elseif(path MATCHES "^([A-Za-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "${none}" PARENT_SCOPE)
  endif()
endfunction()

source_check_files(sources ${SOURCE_DIR} *.h *.cpp *.inc)
foreach(relative IN LISTS sources)
  layer_of(${relative} "" layer)
  if(layer STREQUAL "")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${relative} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(name ${CMAKE_MATCH_1})
      layer_of(${name} None target)
      if(target STREQUAL "Resource")
        continue()
      endif()
      list(FIND allowed_${layer} ${target} found)
      if(found EQUAL -1)
        source_check_fault("${relative}" "the ${layer} layer may not include \"${name}\"")
      endif()
    elseif(layer STREQUAL "Qmg" AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*[^>]*)>")
      source_check_fault("${relative}" "the Qmg layer may not include Qt's <${CMAKE_MATCH_1}>")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
source_check_end(${checked} sources "include(s) climb a layer" "the includes of ${checked} files keep the layer order")
