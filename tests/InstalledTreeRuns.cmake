# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P InstalledTreeRuns.cmake
# Installs the build into PREFIX and runs the installed program in the
# automation mode, from outside the build tree: it must find its panel
# library, its shared libraries and its data where the install put them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
execute_process(COMMAND ${PREFIX}/bin/rigbench --run "Coaxial Cable" "pick:cboCoaxType=RG-58A/U (Belden 8259)"
                WORKING_DIRECTORY ${PREFIX}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${status}): ${err}")
endif()
# The cable's impedance comes from the installed calculator database.
if(NOT out MATCHES "\"lblcoax_ohms\"[^}]*\"text\": \"50 ohms\"")
  message(FATAL_ERROR "the installed program did not show the cable:\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "the installed program runs")
