# rigbench_subsystem(NAME MATH <sources> PANELS <sources>)
#
# A subsystem folder (networks/, filters/, antennas/, ...): its arithmetic as
# rigbench_<NAME>_math, which links no Qt module, and its panels as
# rigbench_<NAME> above it. A folder with panels also holds
#   Calculators.def   its catalogue entries, RIGBENCH_CALCULATOR("Text", PanelClass)
#   <NAME>Subsystem.cpp  the Subsystem object, `const Subsystem& <NAME>Subsystem()`
# and the shell, added after every subsystem, lists it from here: the window
# takes the entry texts, the panel library the object.
function(rigbench_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MATH;PANELS")
  get_property(listed GLOBAL PROPERTY RIGBENCH_SUBSYSTEMS_LISTED)
  if(listed)
    message(FATAL_ERROR "The subsystem ${name} is added after the shell, which has listed the subsystems already: "
                        "add its folder before add_subdirectory(shell)")
  endif()
  add_library(rigbench_${name}_math STATIC ${arg_MATH})
  target_include_directories(rigbench_${name}_math PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(rigbench_${name}_math PUBLIC rigbench_base)

  if(NOT arg_PANELS)
    add_library(rigbench_${name} INTERFACE)
    target_link_libraries(rigbench_${name} INTERFACE rigbench_${name}_math)
    return()
  endif()
  add_library(rigbench_${name} STATIC ${arg_PANELS} ${name}Subsystem.cpp)
  target_link_libraries(rigbench_${name} PUBLIC rigbench_${name}_math rigbench_framework rigbench_media)
  set_property(GLOBAL APPEND PROPERTY RIGBENCH_SUBSYSTEMS ${name})
  set_property(GLOBAL APPEND PROPERTY RIGBENCH_CALCULATOR_LISTS ${CMAKE_CURRENT_SOURCE_DIR}/Calculators.def)
endfunction()
