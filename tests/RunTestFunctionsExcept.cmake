# Runs the Qt Test program PROGRAM with every test function it has but those named in
# EXCEPT (separated by commas), which run as CTest tests of their own (azc_add_test's
# ALONE). A name in EXCEPT that the program does not have is an error, so a renamed
# function cannot drop out of both runs.
#   cmake -DPROGRAM=<test program> -DEXCEPT=<function>[,<function>...] -P RunTestFunctionsExcept.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PROGRAM} -functions
  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions: ${status}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
list(TRANSFORM functions REPLACE "\\(\\)$" "")
string(REPLACE "," ";" except "${EXCEPT}")
foreach(function IN LISTS except)
  if(NOT function IN_LIST functions)
    message(FATAL_ERROR "${PROGRAM} has no test function ${function}")
  endif()
endforeach()
list(REMOVE_ITEM functions ${except})
if(NOT functions)
  message(FATAL_ERROR "${PROGRAM} has no test function besides ${EXCEPT}")
endif()
execute_process(COMMAND ${PROGRAM} ${functions} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
