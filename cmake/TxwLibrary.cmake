# txw_library(NAME [ALIAS NAMESPACE::NAME] SOURCES file... [PUBLIC target...] [PRIVATE target...])
# A library target of the project: its sources, the repository root as its include directory,
# the project's warnings, and an optional namespaced alias. A library with an alias is part of
# the installed package: exported as txw::NAME for an alias txw::NAME, else as txw::<target>.
function(txw_library name)
  cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/txw>)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC}
                                PRIVATE ${ARG_PRIVATE} $<BUILD_INTERFACE:txw_warnings>)
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${name})
    if(ARG_ALIAS MATCHES "^txw::(.+)$")
      set_target_properties(${name} PROPERTIES EXPORT_NAME ${CMAKE_MATCH_1})
    endif()
    install(TARGETS ${name} EXPORT txwTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    set_property(GLOBAL APPEND PROPERTY TXW_PACKAGE_LIBRARIES ${name})
  endif()
endfunction()
