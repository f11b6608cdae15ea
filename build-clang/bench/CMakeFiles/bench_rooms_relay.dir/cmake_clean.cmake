file(REMOVE_RECURSE
  "CMakeFiles/bench_rooms_relay.dir/rooms_relay.cpp.o"
  "CMakeFiles/bench_rooms_relay.dir/rooms_relay.cpp.o.d"
  "bench_rooms_relay"
  "bench_rooms_relay.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_rooms_relay.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
