# torvane_library(<target> <dir> [QT <components>...] [LINK <targets>...])
# A library of every .cpp/.h in <dir>; headers are included as "module/part/file.h" from src/.
function(torvane_library target dir)
  cmake_parse_arguments(ARG "" "" "QT;LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(component IN LISTS ARG_QT)
    target_link_libraries(${target} PUBLIC Qt6::${component})
  endforeach()
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  torvane_warnings(${target})
endfunction()

# torvane_tests(<dir> LINK <targets>...)
# One QtTest executable per tst_*.cpp in <dir>, each registered with ctest and run headless,
# with a state folder of its own (recovery copies of the suite never touch the user's), on a
# screen large enough for every window (tests of small screens choose theirs).
function(torvane_tests dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support_*.cpp ${dir}/support_*.h)
  foreach(test_source IN LISTS tests)
    get_filename_component(name ${test_source} NAME_WE)
    add_executable(${name} ${test_source} ${support})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TORVANE_BIN_DIR})
    torvane_warnings(${name})
    # Window tests may switch the interface language: its catalogues are built first.
    if(TARGET torvane_translations)
      add_dependencies(${name} torvane_translations)
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${TORVANE_BIN_DIR})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/screens/large.json;ASAN_OPTIONS=detect_leaks=0;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state/${name}"
      TIMEOUT 300)
  endforeach()
endfunction()
