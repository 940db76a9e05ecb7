# The installed package: headers, the library targets with their export set, a CMake config
# (find_package(txw) gives txw::txwinlib, txw::findfile, ... and txw::txw for all), a
# pkg-config file, the man pages, and a Debian package of it all (cpack -G DEB).
include(CMakePackageConfigHelpers)

# One target for the whole library, the machine and both hosts.
get_property(packageLibraries GLOBAL PROPERTY TXW_PACKAGE_LIBRARIES)
add_library(txw_all INTERFACE)
set_target_properties(txw_all PROPERTIES EXPORT_NAME txw)
target_link_libraries(txw_all INTERFACE ${packageLibraries})
add_library(txw::txw ALIAS txw_all)
install(TARGETS txw_all EXPORT txwTargets)

set(configDir ${CMAKE_INSTALL_LIBDIR}/cmake/txw)
install(EXPORT txwTargets NAMESPACE txw:: DESTINATION ${configDir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/txwConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/txwConfig.cmake INSTALL_DESTINATION ${configDir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/txwConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/txwConfig.cmake ${PROJECT_BINARY_DIR}/txwConfigVersion.cmake
        DESTINATION ${configDir})

# pkg-config: the static libraries in link order, users of a library before what it uses,
# worked out from the targets' own links; then what they link from outside the package.
set(linkOrder "")
set(outsideLinks "")
function(txw_visit_library library)
  if(library IN_LIST visited)
    return()
  endif()
  list(APPEND visited ${library})
  get_target_property(links ${library} LINK_LIBRARIES)
  foreach(link ${links})
    if(link MATCHES "^\\$<")  # build-only usage requirements, such as the warnings
      continue()
    endif()
    if(TARGET ${link})
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
    endif()
    if(link IN_LIST packageLibraries)
      txw_visit_library(${link})
    elseif(link STREQUAL "Threads::Threads")
      list(APPEND outsideLinks -pthread)
    elseif(TARGET ${link})
      message(FATAL_ERROR "pkg-config: ${library} links ${link}, which the package does not hold")
    else()
      list(APPEND outsideLinks -l${link})
    endif()
  endforeach()
  # After everything it uses: the reversed list has users first.
  list(APPEND linkOrder ${library})
  set(visited ${visited} PARENT_SCOPE)
  set(linkOrder ${linkOrder} PARENT_SCOPE)
  set(outsideLinks ${outsideLinks} PARENT_SCOPE)
endfunction()
set(visited "")
foreach(library ${packageLibraries})
  txw_visit_library(${library})
endforeach()
list(REVERSE linkOrder)
list(REMOVE_DUPLICATES outsideLinks)
set(pkgLibs "")
foreach(library ${linkOrder})
  get_target_property(outputName ${library} OUTPUT_NAME)
  if(NOT outputName)
    set(outputName ${library})
  endif()
  string(APPEND pkgLibs " -l${outputName}")
endforeach()
foreach(link ${outsideLinks})
  string(APPEND pkgLibs " ${link}")
endforeach()
# The prefix is found from the .pc file's own place, so the package works wherever it lands.
file(RELATIVE_PATH pcToPrefix "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(${PROJECT_SOURCE_DIR}/cmake/txw.pc.in ${PROJECT_BINARY_DIR}/txw.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/txw.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

foreach(page dirhunt txw)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_PACKAGE_NAME txw)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "DOS-style text windows on a Linux terminal: dirhunt, txw and the txw library")
set(CPACK_PACKAGE_CONTACT "txw maintainers <maintainers@txw.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Music sounds as tones when ALSA's library is there, else as the terminal's bell.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libasound2)
include(CPack)
