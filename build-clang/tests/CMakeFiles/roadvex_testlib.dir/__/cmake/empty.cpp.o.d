tests/CMakeFiles/roadvex_testlib.dir/__/cmake/empty.cpp.o: \
  /work/wt/core/cmake/empty.cpp
