
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/tests/game/core/AudioMixingTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/AudioMixingTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/AudioMixingTest.cpp.o.d"
  "/work/wt/core/tests/game/core/BadInputTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/BadInputTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/BadInputTest.cpp.o.d"
  "/work/wt/core/tests/game/core/CatalogueTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/CatalogueTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/CatalogueTest.cpp.o.d"
  "/work/wt/core/tests/game/core/HelpersTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/HelpersTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/HelpersTest.cpp.o.d"
  "/work/wt/core/tests/game/core/MnQualityTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/MnQualityTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/MnQualityTest.cpp.o.d"
  "/work/wt/core/tests/game/core/MnTimeTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/MnTimeTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/MnTimeTest.cpp.o.d"
  "/work/wt/core/tests/game/core/PackSerializerTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/PackSerializerTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/PackSerializerTest.cpp.o.d"
  "/work/wt/core/tests/game/core/PauseFreezeTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/PauseFreezeTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/PauseFreezeTest.cpp.o.d"
  "/work/wt/core/tests/game/core/PhoneGalleryTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/PhoneGalleryTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/PhoneGalleryTest.cpp.o.d"
  "/work/wt/core/tests/game/core/PlayerKillTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/PlayerKillTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/PlayerKillTest.cpp.o.d"
  "/work/wt/core/tests/game/core/PlayerTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/PlayerTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/PlayerTest.cpp.o.d"
  "/work/wt/core/tests/game/core/SaveRecordsTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/SaveRecordsTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/SaveRecordsTest.cpp.o.d"
  "/work/wt/core/tests/game/core/SaveStartupTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/SaveStartupTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/SaveStartupTest.cpp.o.d"
  "/work/wt/core/tests/game/core/WorldMoveTest.cpp" "tests/CMakeFiles/test_game.dir/game/core/WorldMoveTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/core/WorldMoveTest.cpp.o.d"
  "/work/wt/core/tests/game/race/InputStateTest.cpp" "tests/CMakeFiles/test_game.dir/game/race/InputStateTest.cpp.o" "gcc" "tests/CMakeFiles/test_game.dir/game/race/InputStateTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/core/build-clang/tests/CMakeFiles/roadvex_testlib.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_content.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_game.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_utilities.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_engine.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
