# cmake -DTOOL=<azurecrypt-password-hash> -DINPUT=<password file> -DOUTPUT=<hash file> -P
# Makes the stored form of the demo's browser password with the project's own tool,
# which reads the password on standard input and never from its command line.
execute_process(
  COMMAND ${TOOL}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${OUTPUT}.new
  RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.new)
  message(FATAL_ERROR "azurecrypt-password-hash failed: ${result}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
