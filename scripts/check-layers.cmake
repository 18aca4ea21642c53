# Checks that no folder of src/ includes a folder above it, and that nothing in assets/
# climbs above the core:
#   cmake -DSOURCE_DIR=<repository>/src [-DASSETS_DIR=<repository>/assets]
#         -P scripts/check-layers.cmake
# Floors, lowest first: gamefolder, settings, rules, tiles (the core); platform; kit (with
# the program's pictures, art/); the windows (tablet, player, browser, readme), which do
# not include one another: a link between windows is wired in app/; app, which may use
# all. The picture library and generators of assets/ (art/, artgen/, readmegen/,
# musicgen/) build on the core alone: the kit stands on them, not they on it.
# Run by CTest as IncludeLayers; it lists every include that climbs and fails.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: give -DSOURCE_DIR=<repository>/src")
endif()
if(NOT ASSETS_DIR)
  get_filename_component(ASSETS_DIR ${SOURCE_DIR}/../assets ABSOLUTE)
endif()
if(NOT IS_DIRECTORY ${ASSETS_DIR})
  message(FATAL_ERROR "check-layers: no assets folder at ${ASSETS_DIR}")
endif()

set(core gamefolder settings rules tiles)
set(allowed_gamefolder gamefolder)
set(allowed_settings settings gamefolder)
set(allowed_rules rules settings gamefolder)
set(allowed_tiles tiles)
set(allowed_platform platform ${core})
set(allowed_kit kit art platform ${core})
foreach(window tablet player browser readme)
  set(allowed_${window} ${window} kit art platform ${core})
endforeach()
set(allowed_assets art ${core})

set(climbs "")
# Adds to `climbs` each include of `file` (shown as `shown`) that names a folder other
# than those listed in `allowed`. An include without a folder names a file beside it.
function(check_includes file shown allowed)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(NOT target IN_LIST allowed)
      list(APPEND climbs "${shown} includes ${included}")
    endif()
  endforeach()
  set(climbs "${climbs}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder STREQUAL "app" OR NOT DEFINED allowed_${folder})
    continue()
  endif()
  check_includes(${SOURCE_DIR}/${source} "${source}" "${allowed_${folder}}")
endforeach()

file(GLOB_RECURSE asset_sources RELATIVE ${ASSETS_DIR}
  ${ASSETS_DIR}/*.h ${ASSETS_DIR}/*.cpp)
foreach(source IN LISTS asset_sources)
  check_includes(${ASSETS_DIR}/${source} "assets/${source}" "${allowed_assets}")
endforeach()

if(climbs)
  list(JOIN climbs "\n  " text)
  message(FATAL_ERROR "Includes that climb a floor or cross to another window:\n  ${text}")
endif()
list(LENGTH sources count)
list(LENGTH asset_sources asset_count)
message(STATUS "check-layers: ${count} files of src/ and ${asset_count} of assets/, no include climbs")
