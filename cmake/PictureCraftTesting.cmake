# picturecraft_add_test(NAME SOURCES file... LIBS target...)
#
# One GoogleTest program per library or program; each of its cases is its own ctest entry, so
# a failure shows by name. Every test runs headless (QT_QPA_PLATFORM=offscreen) and finds the
# shared test pictures through PICTURECRAFT_TEST_DATA.
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

set(PICTURECRAFT_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

function(picturecraft_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} picturecraft::testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PICTURECRAFT_TEST_DATA="${PROJECT_SOURCE_DIR}/testdata")
  # The cases are listed when ctest runs, not at build time: listing starts the program,
  # which needs the headless platform that only the test environment sets.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "${PICTURECRAFT_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()
