file(REMOVE_RECURSE
  "CMakeFiles/bench_audio_mix.dir/audio_mix.cpp.o"
  "CMakeFiles/bench_audio_mix.dir/audio_mix.cpp.o.d"
  "bench_audio_mix"
  "bench_audio_mix.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_audio_mix.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
