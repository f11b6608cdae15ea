file(REMOVE_RECURSE
  "CMakeFiles/bench_saves_player.dir/saves_player.cpp.o"
  "CMakeFiles/bench_saves_player.dir/saves_player.cpp.o.d"
  "bench_saves_player"
  "bench_saves_player.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_saves_player.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
