file(REMOVE_RECURSE
  "CMakeFiles/bench_physics_step.dir/physics_step.cpp.o"
  "CMakeFiles/bench_physics_step.dir/physics_step.cpp.o.d"
  "bench_physics_step"
  "bench_physics_step.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_physics_step.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
