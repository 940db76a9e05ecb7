# The library's reference: Doxygen over the public headers into reference/html in the build
# folder, through docs/reference/header-filter, which hands it the headers' contract comments
# and the pictures of docs/pictures and the short examples of docs/reference/examples. The target
# `reference` builds it; the test Reference builds it too and fails on any warning of Doxygen's.
find_package(Doxygen)
find_package(Python3 COMPONENTS Interpreter)
if(NOT DOXYGEN_FOUND OR NOT Python3_Interpreter_FOUND)
  message(STATUS "txw: no Doxygen or Python, so no reference target")
  return()
endif()

get_property(publicHeaders GLOBAL PROPERTY TXW_PUBLIC_HEADERS)
set(REFERENCE_HEADERS "")
foreach(header ${publicHeaders})
  string(APPEND REFERENCE_HEADERS " ${PROJECT_SOURCE_DIR}/${header}")
endforeach()
set(REFERENCE_DIR ${PROJECT_BINARY_DIR}/reference)
configure_file(${PROJECT_SOURCE_DIR}/docs/reference/Doxyfile.in ${REFERENCE_DIR}/Doxyfile @ONLY)

add_custom_target(reference
                  COMMAND ${DOXYGEN_EXECUTABLE} ${REFERENCE_DIR}/Doxyfile
                  WORKING_DIRECTORY ${REFERENCE_DIR}
                  COMMENT "The reference, in ${REFERENCE_DIR}/html"
                  VERBATIM)
if(TXW_TESTS AND PROJECT_IS_TOP_LEVEL)
  add_test(NAME Reference COMMAND ${DOXYGEN_EXECUTABLE} ${REFERENCE_DIR}/Doxyfile
           WORKING_DIRECTORY ${REFERENCE_DIR})
  # Every short example of docs/reference/examples lands on the page of the routine it names,
  # and every call of txw::ui has one.
  list(TRANSFORM publicHeaders PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE headerPaths)
  add_test(NAME ReferenceExamples
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/docs/reference/header-filter --check
                   ${PROJECT_SOURCE_DIR}/docs/pictures ${PROJECT_SOURCE_DIR}/docs/reference/examples
                   ${headerPaths})
endif()
