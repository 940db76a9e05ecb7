# Warnings for every target of the project, as one INTERFACE target.
add_library(txw_warnings INTERFACE)
target_compile_options(txw_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                              -Wnon-virtual-dtor -Wconversion-null -Wconversion
                                              -Wsign-conversion)
if(TXW_WERROR)
  target_compile_options(txw_warnings INTERFACE -Werror)
endif()
