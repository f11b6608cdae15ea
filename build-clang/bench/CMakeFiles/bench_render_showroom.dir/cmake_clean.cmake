file(REMOVE_RECURSE
  "CMakeFiles/bench_render_showroom.dir/render_showroom.cpp.o"
  "CMakeFiles/bench_render_showroom.dir/render_showroom.cpp.o.d"
  "bench_render_showroom"
  "bench_render_showroom.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_render_showroom.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
