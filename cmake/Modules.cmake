# game_module(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
# Includes are written from the repository root ("engine/core/World.h").
function(game_module NAME DIR)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${DIR}/*.cpp)
  if(_srcs)
    add_library(${NAME} STATIC ${_srcs})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${NAME} PUBLIC ${ARGN})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${NAME} INTERFACE ${ARGN})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/TestSuites.cmake)

# game_tests(NAME DIR [DEPS ...]): one GoogleTest executable of every .cpp under tests/DIR, one CTest entry
# per suite (see TestSuites.cmake), or per case for the suites listed in the variable NAME_SPLIT.
function(game_tests NAME DIR)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${DIR}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${NAME} ${_srcs})
  target_link_libraries(${NAME} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${NAME} PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GAME_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # A position-independent test program applies millions of relocations (the sanitizers' metadata, vtables)
  # at every start, about 0.25 s of a sanitizer build's 0.5 s start; a test program need not be movable.
  target_link_options(${NAME} PRIVATE -no-pie)
  game_test_suites(${NAME} SPLIT ${${NAME}_SPLIT} PROPERTIES TIMEOUT 600 ENVIRONMENT "GAME_ASSETS_DIR=${CMAKE_SOURCE_DIR}/assets")
endfunction()
