# A layer is a static library built from every source under its folder.
function(roadvex_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ROADVEX_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    set(srcs ${ROADVEX_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${ROADVEX_SOURCE_DIR})
endfunction()

function(roadvex_optional_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ROADVEX_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    roadvex_layer(${name} ${dir})
  endif()
endfunction()

# A test binary per folder of tests/, discovered into CTest.
function(roadvex_test_dir name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE roadvex_testlib GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ROADVEX_TEST_BIN_DIR=${CMAKE_BINARY_DIR}")
endfunction()
