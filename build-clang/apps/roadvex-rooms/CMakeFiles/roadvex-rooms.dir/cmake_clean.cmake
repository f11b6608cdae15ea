file(REMOVE_RECURSE
  "../../bin/roadvex-rooms"
  "../../bin/roadvex-rooms.pdb"
  "CMakeFiles/roadvex-rooms.dir/main.cpp.o"
  "CMakeFiles/roadvex-rooms.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/roadvex-rooms.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
