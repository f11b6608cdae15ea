file(REMOVE_RECURSE
  "../../bin/roadvex"
  "../../bin/roadvex.pdb"
  "CMakeFiles/roadvex.dir/main.cpp.o"
  "CMakeFiles/roadvex.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/roadvex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
