# txw_library(NAME [ALIAS NAMESPACE::NAME] SOURCES file... [PUBLIC target...] [PRIVATE target...])
# A library target of the project: its sources, the repository root as its include directory,
# the project's warnings, and an optional namespaced alias.
function(txw_library name)
  cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${name})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} txw_warnings)
endfunction()
