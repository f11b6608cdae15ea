
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/bench/ui_screen.cpp" "bench/CMakeFiles/bench_ui_screen.dir/ui_screen.cpp.o" "gcc" "bench/CMakeFiles/bench_ui_screen.dir/ui_screen.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/core/build-clang/CMakeFiles/roadvex_content.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_game.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_utilities.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_engine.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
