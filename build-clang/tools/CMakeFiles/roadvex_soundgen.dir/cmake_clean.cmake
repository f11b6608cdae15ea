file(REMOVE_RECURSE
  "CMakeFiles/roadvex_soundgen.dir/soundgen/SoundGen.cpp.o"
  "CMakeFiles/roadvex_soundgen.dir/soundgen/SoundGen.cpp.o.d"
  "roadvex_soundgen"
  "roadvex_soundgen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/roadvex_soundgen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
