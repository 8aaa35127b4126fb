# picturecraft_add_program(NAME)
#
# A program folder builds by its layout, so a new source file needs no edit:
#   NAME/core/*.cpp        -> NAME_core, the conversion and geometry (no widgets)
#   NAME/ui/*.cpp          -> NAME_ui, the windows and the workflow
#   NAME/main.cpp          -> the program NAME
#   NAME/tests/core/*.cpp  -> NAME_core_tests
#   NAME/tests/ui/*.cpp    -> NAME_ui_tests, with the scripted platform and the command line
#
# The fuzz configuration (PICTURECRAFT_FUZZ) builds NAME_core alone.
function(picturecraft_add_program name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/core/*.cpp)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
  file(GLOB core_test_sources CONFIGURE_DEPENDS ${dir}/tests/core/*.cpp)
  file(GLOB ui_test_sources CONFIGURE_DEPENDS ${dir}/tests/ui/*.cpp)

  add_library(${name}_core STATIC ${core_sources})
  add_library(picturecraft::${name}_core ALIAS ${name}_core)
  target_include_directories(${name}_core PUBLIC ${dir}/core)
  target_link_libraries(${name}_core PUBLIC picturecraft::canvas)
  if(PICTURECRAFT_FUZZ)
    return()
  endif()

  add_library(${name}_ui STATIC ${ui_sources})
  add_library(picturecraft::${name}_ui ALIAS ${name}_ui)
  target_include_directories(${name}_ui PUBLIC ${dir}/ui)
  target_link_libraries(${name}_ui PUBLIC picturecraft::${name}_core picturecraft::widgets
    picturecraft::platform picturecraft::sheetout Qt6::Widgets)

  add_executable(${name} ${dir}/main.cpp)
  target_link_libraries(${name} PRIVATE picturecraft::${name}_ui)
  # main.cpp tells the application its version, the project's.
  target_compile_definitions(${name} PRIVATE PICTURECRAFT_VERSION="${PROJECT_VERSION}")

  picturecraft_add_test(${name}_core_tests SOURCES ${core_test_sources}
    LIBS picturecraft::${name}_core)
  # The window tests also run the command line's subcommands in-process (cli/tests/inprocess.h),
  # to compare the file it writes with the one the program saves.
  picturecraft_add_test(${name}_ui_tests SOURCES ${ui_test_sources}
    LIBS picturecraft::${name}_ui picturecraft::platform_testing picturecraft::cli Qt6::Test)
endfunction()
