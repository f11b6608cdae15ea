
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/content/Content.cpp" "CMakeFiles/roadvex_content.dir/content/Content.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/Content.cpp.o.d"
  "/work/wt/core/content/scenes/ShowroomScene.cpp" "CMakeFiles/roadvex_content.dir/content/scenes/ShowroomScene.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/scenes/ShowroomScene.cpp.o.d"
  "/work/wt/core/content/scenes/StartScene.cpp" "CMakeFiles/roadvex_content.dir/content/scenes/StartScene.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/scenes/StartScene.cpp.o.d"
  "/work/wt/core/content/scenes/TaskRunnerScene.cpp" "CMakeFiles/roadvex_content.dir/content/scenes/TaskRunnerScene.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/scenes/TaskRunnerScene.cpp.o.d"
  "/work/wt/core/content/scenes/UIDemoScene.cpp" "CMakeFiles/roadvex_content.dir/content/scenes/UIDemoScene.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/scenes/UIDemoScene.cpp.o.d"
  "/work/wt/core/content/ui/GeneratedSprites.cpp" "CMakeFiles/roadvex_content.dir/content/ui/GeneratedSprites.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/ui/GeneratedSprites.cpp.o.d"
  "/work/wt/core/content/ui/UIKit.cpp" "CMakeFiles/roadvex_content.dir/content/ui/UIKit.cpp.o" "gcc" "CMakeFiles/roadvex_content.dir/content/ui/UIKit.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/core/build-clang/CMakeFiles/roadvex_game.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_utilities.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_engine.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
