file(REMOVE_RECURSE
  "CMakeFiles/bench_ui_screen.dir/ui_screen.cpp.o"
  "CMakeFiles/bench_ui_screen.dir/ui_screen.cpp.o.d"
  "bench_ui_screen"
  "bench_ui_screen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_ui_screen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
