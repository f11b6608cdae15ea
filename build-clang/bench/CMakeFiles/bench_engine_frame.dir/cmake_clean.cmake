file(REMOVE_RECURSE
  "CMakeFiles/bench_engine_frame.dir/engine_frame.cpp.o"
  "CMakeFiles/bench_engine_frame.dir/engine_frame.cpp.o.d"
  "bench_engine_frame"
  "bench_engine_frame.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_engine_frame.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
