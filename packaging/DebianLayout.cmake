# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files of the Debian package, after
# the install and before the package is made: what Debian's policy asks beyond the usual
# layout that `cmake --install` makes.
#  - A game's programs live in /usr/games (Debian Policy 11.11), which is on the players'
#    PATH; the password tool goes along with the program it configures. The program finds
#    its modules and data from there as from /usr/bin: both lie one level below /usr.
#  - The menu entry starts the program by its full path: /usr/games is on the PATH of
#    login shells, but not necessarily on that of every desktop session (nor root's).
#  - Binaries without the compiler's notes, as Debian's own packages strip them.
#  - The lintian tags the package keeps, with their reasons.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE staged LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/azurecrypt-tablet")
list(LENGTH staged count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "DebianLayout: expected one staged program, found: ${staged}")
endif()
get_filename_component(bin ${staged} DIRECTORY)
get_filename_component(usr ${bin} DIRECTORY)
file(RENAME ${bin} ${usr}/games)

file(GLOB entries ${usr}/share/applications/*.desktop)
foreach(entry IN LISTS entries)
  file(READ ${entry} text)
  string(REGEX REPLACE "\nExec=azurecrypt-tablet" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/azurecrypt-tablet" text
         "${text}")
  file(WRITE ${entry} "${text}")
endforeach()

file(GLOB programs ${usr}/games/*)
file(GLOB_RECURSE modules ${usr}/lib/*.so)
find_program(strip NAMES strip REQUIRED)
foreach(binary IN LISTS programs modules)
  execute_process(COMMAND ${strip} --remove-section=.comment --remove-section=.note ${binary}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(MAKE_DIRECTORY ${usr}/share/lintian/overrides)
file(COPY_FILE ${CPACK_AZC_PACKAGING_DIR}/azurecrypt-tablet.lintian-overrides
     ${usr}/share/lintian/overrides/azurecrypt-tablet)
