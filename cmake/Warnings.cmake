# One place for the warnings every target of the project is built with.
function(furnelle_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wconversion -Wnon-virtual-dtor -Wpedantic
    -Wno-sign-conversion)
  # GCC's notes on arm64 that passing small float pairs changed ABI in GCC 10.1 concern only code built
  # with older compilers.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)")
    target_compile_options(${target} PRIVATE -Wno-psabi)
  endif()
endfunction()

# Adds every GoogleTest source of a folder as one test program whose tests carry the area's label.
function(furnelle_test_folder name folder label)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  furnelle_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
