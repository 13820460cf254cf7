# rigbench_subsystem(NAME MATH <sources> PANELS <sources>)
#
# A subsystem folder (networks/, filters/, antennas/, ...): its arithmetic as
# rigbench_<NAME>_math, which links no Qt module, and its panels as
# rigbench_<NAME> above it. The shell links every subsystem declared here.
function(rigbench_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MATH;PANELS")
  add_library(rigbench_${name}_math STATIC ${arg_MATH})
  target_include_directories(rigbench_${name}_math PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(rigbench_${name}_math PUBLIC rigbench_base)

  if(arg_PANELS)
    add_library(rigbench_${name} STATIC ${arg_PANELS})
    target_link_libraries(rigbench_${name} PUBLIC rigbench_${name}_math rigbench_framework)
  else()
    add_library(rigbench_${name} INTERFACE)
    target_link_libraries(rigbench_${name} INTERFACE rigbench_${name}_math)
  endif()
  set_property(GLOBAL APPEND PROPERTY RIGBENCH_SUBSYSTEMS ${name})
endfunction()
