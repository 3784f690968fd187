# qaru_library(NAME SOURCES ... [DEPS ...])  a static library whose public
# include root is the repository, so headers are named "framework/runtime/text.hpp".
function(qaru_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# qaru_test(NAME SOURCES ... [DEPS ...])  a GoogleTest executable registered with CTest.
function(qaru_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# qaru_no_undefined(TARGET)  a shared library resolves every symbol it uses
# when it is linked, so that a missing one fails the build, not the load.
# Not under the sanitizers: clang leaves their runtime to the executable, and
# the library's calls into it stay open until the program loads it.
function(qaru_no_undefined target)
  if(NOT QARU_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
