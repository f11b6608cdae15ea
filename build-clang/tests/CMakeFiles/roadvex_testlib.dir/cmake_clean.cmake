file(REMOVE_RECURSE
  "CMakeFiles/roadvex_testlib.dir/__/cmake/empty.cpp.o"
  "CMakeFiles/roadvex_testlib.dir/__/cmake/empty.cpp.o.d"
  "CMakeFiles/roadvex_testlib.dir/support/TestMain.cpp.o"
  "CMakeFiles/roadvex_testlib.dir/support/TestMain.cpp.o.d"
  "libroadvex_testlib.a"
  "libroadvex_testlib.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/roadvex_testlib.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
