# game_test_suites(TARGET [SPLIT suite ...] [PROPERTIES ...]): one CTest entry per GoogleTest suite of
# TARGET, named "TARGET/Suite" and running the program once with --gtest_filter=Suite.*; the suites named
# after SPLIT (whose cases each take long) get an entry per case instead, "TARGET/Suite.Case". The suites are listed after each
# build of the program (as gtest_discover_tests lists cases), so a new suite shows up without a configure.
# Starting a sanitizer-built program costs far more than most cases, so the cases of a suite share one
# process, and the suites still run in parallel. A failing entry names its program and suite; its output
# names the failing cases.
set(_GAME_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListTestSuites.cmake)

function(game_test_suites TARGET)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "SPLIT;PROPERTIES")
  list(JOIN _arg_SPLIT "," _split)
  set(_base "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites")
  set(_list "${_base}.cmake")
  set(_props "")
  foreach(_p IN LISTS _arg_PROPERTIES)
    string(APPEND _props "[==[${_p}]==] ")
  endforeach()
  add_custom_command(TARGET ${TARGET} POST_BUILD BYPRODUCTS "${_list}"
    COMMAND "${CMAKE_COMMAND}" -D "EXE=$<TARGET_FILE:${TARGET}>" -D "TARGET=${TARGET}"
            -D "OUT=${_list}" -D "PROPS=${_props}" -D "SPLIT=${_split}" -P "${_GAME_TEST_SUITES_SCRIPT}"
    VERBATIM)
  file(WRITE "${_base}_include.cmake"
    "if(EXISTS \"${_list}\")\n"
    "  include(\"${_list}\")\n"
    "else()\n"
    "  add_test(${TARGET}_NOT_BUILT ${TARGET}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_base}_include.cmake")
endfunction()
