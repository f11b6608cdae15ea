# CMake generated Testfile for 
# Source directory: /work/wt/core/tests/fuzz
# Build directory: /work/wt/core/build-clang/tests/fuzz
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[fuzz_record_reader_seeds]=] "/work/wt/core/build-clang/bin/fuzz_record_reader")
set_tests_properties([=[fuzz_record_reader_seeds]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/core/tests/fuzz/CMakeLists.txt;16;add_test;/work/wt/core/tests/fuzz/CMakeLists.txt;0;")
