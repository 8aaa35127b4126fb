# picturecraft_add_program(NAME CORE file... UI file... CORE_TESTS file... UI_TESTS file...)
#
# A program folder's targets, its sources listed in its CMakeLists.txt (paths from the folder):
#   CORE        -> NAME_core, the conversion and geometry (no widgets)
#   UI          -> NAME_ui, the windows and the workflow
#   main.cpp    -> the program NAME
#   CORE_TESTS  -> NAME_core_tests
#   UI_TESTS    -> NAME_ui_tests, with the scripted platform and the command line
#
# The fuzz configuration (PICTURECRAFT_FUZZ) builds NAME_core alone.
function(picturecraft_add_program name)
  cmake_parse_arguments(ARG "" "" "CORE;UI;CORE_TESTS;UI_TESTS" ${ARGN})
  add_library(${name}_core STATIC ${ARG_CORE})
  add_library(picturecraft::${name}_core ALIAS ${name}_core)
  target_link_libraries(${name}_core PUBLIC picturecraft::canvas)
  if(PICTURECRAFT_FUZZ)
    return()
  endif()

  add_library(${name}_ui STATIC ${ARG_UI})
  add_library(picturecraft::${name}_ui ALIAS ${name}_ui)
  target_link_libraries(${name}_ui PUBLIC picturecraft::${name}_core picturecraft::widgets
    picturecraft::platform picturecraft::sheetout Qt6::Widgets)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE picturecraft::${name}_ui)
  # main.cpp tells the application its version, the project's.
  target_compile_definitions(${name} PRIVATE PICTURECRAFT_VERSION="${PROJECT_VERSION}")

  # The core tests read their pictures through the picture reader, as the windows do.
  picturecraft_add_test(${name}_core_tests SOURCES ${ARG_CORE_TESTS}
    LIBS picturecraft::${name}_core picturecraft::picturefiles)
  # The window tests also run the command line's subcommands in-process (cli/tests/inprocess.h),
  # to compare the file it writes with the one the program saves.
  picturecraft_add_test(${name}_ui_tests SOURCES ${ARG_UI_TESTS}
    LIBS picturecraft::${name}_ui picturecraft::platform_testing picturecraft::cli Qt6::Test)
endfunction()
