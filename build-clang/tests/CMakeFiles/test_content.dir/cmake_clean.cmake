file(REMOVE_RECURSE
  "CMakeFiles/test_content.dir/content/GeneratedSpritesTest.cpp.o"
  "CMakeFiles/test_content.dir/content/GeneratedSpritesTest.cpp.o.d"
  "CMakeFiles/test_content.dir/content/StartSceneTest.cpp.o"
  "CMakeFiles/test_content.dir/content/StartSceneTest.cpp.o.d"
  "CMakeFiles/test_content.dir/content/TaskRunnerSceneTest.cpp.o"
  "CMakeFiles/test_content.dir/content/TaskRunnerSceneTest.cpp.o.d"
  "CMakeFiles/test_content.dir/content/UIDemoSceneTest.cpp.o"
  "CMakeFiles/test_content.dir/content/UIDemoSceneTest.cpp.o.d"
  "test_content"
  "test_content.pdb"
  "test_content[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_content.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
