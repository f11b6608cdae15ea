file(REMOVE_RECURSE
  "CMakeFiles/sounds"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/sounds.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
