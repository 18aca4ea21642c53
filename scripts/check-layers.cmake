# Checks that no folder of src/ includes a folder above it:
#   cmake -DSOURCE_DIR=<repository>/src -P scripts/check-layers.cmake
# Floors, lowest first: gamefolder, settings, rules (the core); platform; kit (with the
# program's pictures, art/); the windows (tablet, player, browser, readme), which do not
# include one another: a link between windows is wired in app/; app, which may use all.
# Run by CTest as IncludeLayers; it lists every include that climbs and fails.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: give -DSOURCE_DIR=<repository>/src")
endif()

set(core gamefolder settings rules)
set(allowed_gamefolder gamefolder)
set(allowed_settings settings gamefolder)
set(allowed_rules rules settings gamefolder)
set(allowed_platform platform ${core})
set(allowed_kit kit art platform ${core})
foreach(window tablet player browser readme)
  set(allowed_${window} ${window} kit art platform ${core})
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(climbs "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder STREQUAL "app" OR NOT DEFINED allowed_${folder})
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      continue() # a file beside it
    endif()
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(NOT target IN_LIST allowed_${folder})
      list(APPEND climbs "${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(climbs)
  list(JOIN climbs "\n  " text)
  message(FATAL_ERROR "Includes that climb a floor or cross to another window:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "check-layers: ${count} files, no include climbs")
