# CMake generated Testfile for 
# Source directory: /work/wt/core/tests
# Build directory: /work/wt/core/build-clang/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/core/build-clang/tests/test_engine[1]_include.cmake")
include("/work/wt/core/build-clang/tests/test_utilities[1]_include.cmake")
include("/work/wt/core/build-clang/tests/test_game[1]_include.cmake")
include("/work/wt/core/build-clang/tests/test_content[1]_include.cmake")
subdirs("fuzz")
