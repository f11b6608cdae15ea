file(REMOVE_RECURSE
  "CMakeFiles/roadvex_content.dir/content/Content.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/Content.cpp.o.d"
  "CMakeFiles/roadvex_content.dir/content/scenes/ShowroomScene.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/scenes/ShowroomScene.cpp.o.d"
  "CMakeFiles/roadvex_content.dir/content/scenes/StartScene.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/scenes/StartScene.cpp.o.d"
  "CMakeFiles/roadvex_content.dir/content/scenes/TaskRunnerScene.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/scenes/TaskRunnerScene.cpp.o.d"
  "CMakeFiles/roadvex_content.dir/content/scenes/UIDemoScene.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/scenes/UIDemoScene.cpp.o.d"
  "CMakeFiles/roadvex_content.dir/content/ui/GeneratedSprites.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/ui/GeneratedSprites.cpp.o.d"
  "CMakeFiles/roadvex_content.dir/content/ui/UIKit.cpp.o"
  "CMakeFiles/roadvex_content.dir/content/ui/UIKit.cpp.o.d"
  "libroadvex_content.a"
  "libroadvex_content.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/roadvex_content.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
