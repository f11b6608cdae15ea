
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/tests/engine/net/LocalHttpsServer.cpp" "tests/CMakeFiles/test_utilities.dir/engine/net/LocalHttpsServer.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/engine/net/LocalHttpsServer.cpp.o.d"
  "/work/wt/core/tests/utilities/audio/SoundManagerTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/audio/SoundManagerTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/audio/SoundManagerTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/CollectionRandomTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/CollectionRandomTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/CollectionRandomTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/DataTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/DataTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/DataTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/DeviceOrientationTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/DeviceOrientationTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/DeviceOrientationTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/ExtensionsUITest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/ExtensionsUITest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/ExtensionsUITest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/FindTransformTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/FindTransformTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/FindTransformTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/FloatingOriginTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/FloatingOriginTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/FloatingOriginTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/ImageExtensionsTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/ImageExtensionsTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/ImageExtensionsTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/MonoExtensionsTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/MonoExtensionsTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/MonoExtensionsTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/SceneLoadingTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/SceneLoadingTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/SceneLoadingTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/SettingsLogTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/SettingsLogTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/SettingsLogTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/SingletonTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/SingletonTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/SingletonTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/TaskRunnerTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/TaskRunnerTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/TaskRunnerTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/TextNumberTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/TextNumberTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/TextNumberTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/TimeDateTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/TimeDateTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/TimeDateTest.cpp.o.d"
  "/work/wt/core/tests/utilities/core/TimeManagerTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/core/TimeManagerTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/core/TimeManagerTest.cpp.o.d"
  "/work/wt/core/tests/utilities/ui/DialogBoxTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/ui/DialogBoxTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/ui/DialogBoxTest.cpp.o.d"
  "/work/wt/core/tests/utilities/ui/GridAndPresetTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/ui/GridAndPresetTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/ui/GridAndPresetTest.cpp.o.d"
  "/work/wt/core/tests/utilities/ui/PanelManagerTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/ui/PanelManagerTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/ui/PanelManagerTest.cpp.o.d"
  "/work/wt/core/tests/utilities/ui/UIBaseTest.cpp" "tests/CMakeFiles/test_utilities.dir/utilities/ui/UIBaseTest.cpp.o" "gcc" "tests/CMakeFiles/test_utilities.dir/utilities/ui/UIBaseTest.cpp.o.d"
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
