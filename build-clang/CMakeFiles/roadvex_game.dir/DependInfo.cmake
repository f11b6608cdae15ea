
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/game/core/AssetCarSave.cpp" "CMakeFiles/roadvex_game.dir/game/core/AssetCarSave.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/AssetCarSave.cpp.o.d"
  "/work/wt/core/game/core/EventOnPausePhysics.cpp" "CMakeFiles/roadvex_game.dir/game/core/EventOnPausePhysics.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/EventOnPausePhysics.cpp.o.d"
  "/work/wt/core/game/core/GenericExtensions.cpp" "CMakeFiles/roadvex_game.dir/game/core/GenericExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/GenericExtensions.cpp.o.d"
  "/work/wt/core/game/core/GetValue.cpp" "CMakeFiles/roadvex_game.dir/game/core/GetValue.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/GetValue.cpp.o.d"
  "/work/wt/core/game/core/LevelSave.cpp" "CMakeFiles/roadvex_game.dir/game/core/LevelSave.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/LevelSave.cpp.o.d"
  "/work/wt/core/game/core/MnAudio.cpp" "CMakeFiles/roadvex_game.dir/game/core/MnAudio.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MnAudio.cpp.o.d"
  "/work/wt/core/game/core/MnMixer.cpp" "CMakeFiles/roadvex_game.dir/game/core/MnMixer.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MnMixer.cpp.o.d"
  "/work/wt/core/game/core/MnQuality.cpp" "CMakeFiles/roadvex_game.dir/game/core/MnQuality.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MnQuality.cpp.o.d"
  "/work/wt/core/game/core/MnSceneAudio.cpp" "CMakeFiles/roadvex_game.dir/game/core/MnSceneAudio.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MnSceneAudio.cpp.o.d"
  "/work/wt/core/game/core/MnTime.cpp" "CMakeFiles/roadvex_game.dir/game/core/MnTime.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MnTime.cpp.o.d"
  "/work/wt/core/game/core/MnWorld.cpp" "CMakeFiles/roadvex_game.dir/game/core/MnWorld.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MnWorld.cpp.o.d"
  "/work/wt/core/game/core/MoneyExtensions.cpp" "CMakeFiles/roadvex_game.dir/game/core/MoneyExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MoneyExtensions.cpp.o.d"
  "/work/wt/core/game/core/MsnOnPausePhysics.cpp" "CMakeFiles/roadvex_game.dir/game/core/MsnOnPausePhysics.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MsnOnPausePhysics.cpp.o.d"
  "/work/wt/core/game/core/MyMathf.cpp" "CMakeFiles/roadvex_game.dir/game/core/MyMathf.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MyMathf.cpp.o.d"
  "/work/wt/core/game/core/MyVector3.cpp" "CMakeFiles/roadvex_game.dir/game/core/MyVector3.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/MyVector3.cpp.o.d"
  "/work/wt/core/game/core/NormalizeValue.cpp" "CMakeFiles/roadvex_game.dir/game/core/NormalizeValue.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/NormalizeValue.cpp.o.d"
  "/work/wt/core/game/core/NormalizedAngle.cpp" "CMakeFiles/roadvex_game.dir/game/core/NormalizedAngle.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/NormalizedAngle.cpp.o.d"
  "/work/wt/core/game/core/PackSerializer.cpp" "CMakeFiles/roadvex_game.dir/game/core/PackSerializer.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PackSerializer.cpp.o.d"
  "/work/wt/core/game/core/PaintBase.cpp" "CMakeFiles/roadvex_game.dir/game/core/PaintBase.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PaintBase.cpp.o.d"
  "/work/wt/core/game/core/PhoneGallery.cpp" "CMakeFiles/roadvex_game.dir/game/core/PhoneGallery.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PhoneGallery.cpp.o.d"
  "/work/wt/core/game/core/PhysicsFreeze.cpp" "CMakeFiles/roadvex_game.dir/game/core/PhysicsFreeze.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PhysicsFreeze.cpp.o.d"
  "/work/wt/core/game/core/Player.cpp" "CMakeFiles/roadvex_game.dir/game/core/Player.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/Player.cpp.o.d"
  "/work/wt/core/game/core/PlayerSave.cpp" "CMakeFiles/roadvex_game.dir/game/core/PlayerSave.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PlayerSave.cpp.o.d"
  "/work/wt/core/game/core/PlayerSettings.cpp" "CMakeFiles/roadvex_game.dir/game/core/PlayerSettings.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PlayerSettings.cpp.o.d"
  "/work/wt/core/game/core/PlayerStore.cpp" "CMakeFiles/roadvex_game.dir/game/core/PlayerStore.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/PlayerStore.cpp.o.d"
  "/work/wt/core/game/core/Profile.cpp" "CMakeFiles/roadvex_game.dir/game/core/Profile.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/Profile.cpp.o.d"
  "/work/wt/core/game/core/Regions.cpp" "CMakeFiles/roadvex_game.dir/game/core/Regions.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/Regions.cpp.o.d"
  "/work/wt/core/game/core/SaveStartup.cpp" "CMakeFiles/roadvex_game.dir/game/core/SaveStartup.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/SaveStartup.cpp.o.d"
  "/work/wt/core/game/core/StPlayerPrefs.cpp" "CMakeFiles/roadvex_game.dir/game/core/StPlayerPrefs.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/StPlayerPrefs.cpp.o.d"
  "/work/wt/core/game/core/StSerializer.cpp" "CMakeFiles/roadvex_game.dir/game/core/StSerializer.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/StSerializer.cpp.o.d"
  "/work/wt/core/game/core/TransformExtensions.cpp" "CMakeFiles/roadvex_game.dir/game/core/TransformExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/TransformExtensions.cpp.o.d"
  "/work/wt/core/game/core/WorldMove.cpp" "CMakeFiles/roadvex_game.dir/game/core/WorldMove.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/core/WorldMove.cpp.o.d"
  "/work/wt/core/game/race/Gyro.cpp" "CMakeFiles/roadvex_game.dir/game/race/Gyro.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/race/Gyro.cpp.o.d"
  "/work/wt/core/game/race/InputCor.cpp" "CMakeFiles/roadvex_game.dir/game/race/InputCor.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/race/InputCor.cpp.o.d"
  "/work/wt/core/game/race/MnInput.cpp" "CMakeFiles/roadvex_game.dir/game/race/MnInput.cpp.o" "gcc" "CMakeFiles/roadvex_game.dir/game/race/MnInput.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/core/build-clang/CMakeFiles/roadvex_utilities.dir/DependInfo.cmake"
  "/work/wt/core/build-clang/CMakeFiles/roadvex_engine.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
