# cmake -DPROGRAM=<file> -P WindowLinksNoPanelLibraries.cmake
# Fails when the program needs, to load at all, a library that only the
# calculator panels use: those come with the panel library after the first
# frame. ldd lists what the program and every library it links pull in.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${PROGRAM}")
endif()
if(NOT libraries MATCHES "libQt6Widgets")
  message(FATAL_ERROR "ldd did not list the window's own libraries for ${PROGRAM}:\n${libraries}")
endif()
foreach(library Qt6Charts Qt6Sql Qt6Svg Qt6PrintSupport Qt6Network Qt6OpenGL libzip rigbench_panels)
  if(libraries MATCHES "${library}")
    message(FATAL_ERROR "${PROGRAM} loads ${library} before its first frame:\n${libraries}")
  endif()
endforeach()
message(STATUS "${PROGRAM} loads none of the panels' libraries")
