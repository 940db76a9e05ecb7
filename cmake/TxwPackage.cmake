# The installed package, in two components: `programs` (dirhunt, txw, the shell functions, the
# man pages and the documentation) and `development` (the public headers, the static libraries
# with their export set, a CMake config, where find_package(txw) gives txw::txwinlib,
# txw::findfile, ... and txw::txw for all, and a pkg-config file). cpack -G DEB makes a Debian
# package of each: txw and libtxw-dev.
include(CMakePackageConfigHelpers)

# One target for the whole library, the machine and both hosts.
get_property(packageLibraries GLOBAL PROPERTY TXW_PACKAGE_LIBRARIES)
add_library(txw_all INTERFACE)
set_target_properties(txw_all PROPERTIES EXPORT_NAME txw)
target_link_libraries(txw_all INTERFACE ${packageLibraries})
add_library(txw::txw ALIAS txw_all)
install(TARGETS txw_all EXPORT txwTargets COMPONENT development)

set(configDir ${CMAKE_INSTALL_LIBDIR}/cmake/txw)
install(EXPORT txwTargets NAMESPACE txw:: DESTINATION ${configDir} COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/txwConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/txwConfig.cmake INSTALL_DESTINATION ${configDir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/txwConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/txwConfig.cmake ${PROJECT_BINARY_DIR}/txwConfigVersion.cmake
        DESTINATION ${configDir} COMPONENT development)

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
install(FILES ${PROJECT_BINARY_DIR}/txw.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)

# The man pages, compressed as Debian keeps them (gzip -9n: no name or time inside, so that
# the same page gives the same bytes). txw(1) gets its subcommands' sections from their help
# texts (app/txw/man_page.h).
configure_file(${PROJECT_SOURCE_DIR}/man/dirhunt.1 ${PROJECT_BINARY_DIR}/man/dirhunt.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/man/txw.1.in ${PROJECT_BINARY_DIR}/man/txw.1.in @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/txw.1
                   COMMAND txw_man_page ${PROJECT_BINARY_DIR}/man/txw.1.in
                           ${PROJECT_BINARY_DIR}/man/txw.1
                   DEPENDS txw_man_page ${PROJECT_BINARY_DIR}/man/txw.1.in
                   COMMENT "Writing the manual page txw(1)")
# The changelog of both Debian packages, one entry for this version.
string(TIMESTAMP changelogDate "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
set(compressed "")
foreach(file man/dirhunt.1 man/txw.1 doc/changelog)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${file}.gz
                     COMMAND gzip -9nf -k ${PROJECT_BINARY_DIR}/${file}
                     DEPENDS ${PROJECT_BINARY_DIR}/${file})
  list(APPEND compressed ${PROJECT_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(txw_documents ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/man/dirhunt.1.gz ${PROJECT_BINARY_DIR}/man/txw.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)

# Each package's documentation folder holds its copyright and changelog; the programs' also the
# README and the example help file.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/txw COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian/txw
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/help/DATES.HLP
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/txw/examples COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libtxw-dev COMPONENT development)

set(CPACK_PACKAGE_NAME txw)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "txw maintainers <maintainers@txw.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs development)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME txw)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
# Music sounds as tones when ALSA's library is there, else as the terminal's bell.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS libasound2)
# A description: its synopsis, then paragraphs that CPack indents as Debian's control file wants.
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "DOS-style text windows on a Linux terminal: dirhunt and txw
dirhunt finds the BBS mail-in directory MAILIN on the DOS drives C: to Z:,
switches there and reports each stage in popup windows; shell functions for
bash, zsh and fish leave the shell in the directory it found.

txw puts the library's dialogs, lists, menus, file finder, date field, help
viewer, screen saver and music in shell scripts, one subcommand each.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtxw-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The headers are C++20 and the static libraries link the C library's threads and dl, and
# terminfo's library.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libc6-dev, libstdc++-12-dev | libstdc++-dev, libncurses-dev")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_RECOMMENDS libasound2)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS "cmake, pkgconf | pkg-config")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "DOS-style text windows on a Linux terminal: the txw library
The txw library of text-mode windows, dialogs, lists, menus, a file finder,
dates and small utilities runs on a small emulated PC (video memory, keyboard,
mouse driver, DOS drives, BIOS clock) that draws on the terminal, or on a
headless host for tests.

This package holds the public headers, the static libraries, a CMake package
(find_package(txw)) and a pkg-config file (txw).")
include(CPack)
