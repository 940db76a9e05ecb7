# txw_library(NAME [ALIAS NAMESPACE::NAME] SOURCES file... [HEADERS file...]
#             [PUBLIC target...] [PRIVATE target...])
# A library target of the project: its sources, the repository root as its include directory,
# the project's warnings, and an optional namespaced alias. A library with an alias is part of
# the installed package: exported as txw::NAME for an alias txw::NAME, else as txw::<target>.
# HEADERS are its public headers: they install under include/txw/ at their place in the source
# tree, so lib/txwinlib/pick_list.h is <txw/lib/txwinlib/pick_list.h> to a program built on the
# package. A public header reaches the headers it includes by relative paths, so that it works
# installed; the target's other headers stay internal.
function(txw_library name)
  cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;HEADERS;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC}
                                PRIVATE ${ARG_PRIVATE} $<BUILD_INTERFACE:txw_warnings>)
  if(ARG_HEADERS AND NOT ARG_ALIAS)
    message(FATAL_ERROR "txw_library(${name}): only a library of the package has public headers")
  endif()
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${name})
    if(ARG_ALIAS MATCHES "^txw::(.+)$")
      set_target_properties(${name} PROPERTIES EXPORT_NAME ${CMAKE_MATCH_1})
    endif()
    install(TARGETS ${name} EXPORT txwTargets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
    set_property(GLOBAL APPEND PROPERTY TXW_PACKAGE_LIBRARIES ${name})
  endif()
  foreach(header ${ARG_HEADERS})
    file(RELATIVE_PATH fromRoot ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    if(NOT fromRoot MATCHES "^(lib|platform)/" OR NOT EXISTS ${PROJECT_SOURCE_DIR}/${fromRoot})
      message(FATAL_ERROR "txw_library(${name}): no public header ${fromRoot}")
    endif()
    get_filename_component(place ${fromRoot} DIRECTORY)
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/txw/${place}
            COMPONENT development)
    set_property(GLOBAL APPEND PROPERTY TXW_PUBLIC_HEADERS ${fromRoot})
  endforeach()
endfunction()
