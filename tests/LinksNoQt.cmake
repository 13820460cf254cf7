# cmake -DPROGRAM=<file> -P LinksNoQt.cmake
# Fails when the program needs any Qt library to load.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${PROGRAM}")
endif()
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "${PROGRAM} loads Qt:\n${libraries}")
endif()
message(STATUS "${PROGRAM} loads no Qt library")
