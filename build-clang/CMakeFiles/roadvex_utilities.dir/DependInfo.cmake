
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/utilities/audio/PlayMusic.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/audio/PlayMusic.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/audio/PlayMusic.cpp.o.d"
  "/work/wt/core/utilities/audio/PlaySound.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/audio/PlaySound.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/audio/PlaySound.cpp.o.d"
  "/work/wt/core/utilities/audio/SoundManagerBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/audio/SoundManagerBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/audio/SoundManagerBase.cpp.o.d"
  "/work/wt/core/utilities/core/AddressableExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/AddressableExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/AddressableExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/AudioExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/AudioExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/AudioExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/ColorExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/ColorExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/ColorExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/CoroutineTasker.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/CoroutineTasker.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/CoroutineTasker.cpp.o.d"
  "/work/wt/core/utilities/core/Coroutiner.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Coroutiner.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Coroutiner.cpp.o.d"
  "/work/wt/core/utilities/core/Data.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Data.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Data.cpp.o.d"
  "/work/wt/core/utilities/core/DateTimeExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/DateTimeExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/DateTimeExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/DeviceOrientationManager.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/DeviceOrientationManager.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/DeviceOrientationManager.cpp.o.d"
  "/work/wt/core/utilities/core/Fader.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Fader.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Fader.cpp.o.d"
  "/work/wt/core/utilities/core/FindExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/FindExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/FindExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/FloatingOrigin.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/FloatingOrigin.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/FloatingOrigin.cpp.o.d"
  "/work/wt/core/utilities/core/ImageExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/ImageExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/ImageExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/LoadingScreenBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/LoadingScreenBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/LoadingScreenBase.cpp.o.d"
  "/work/wt/core/utilities/core/Log.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Log.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Log.cpp.o.d"
  "/work/wt/core/utilities/core/Members.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Members.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Members.cpp.o.d"
  "/work/wt/core/utilities/core/MonoExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/MonoExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/MonoExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/NumberExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/NumberExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/NumberExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/NumberFormat.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/NumberFormat.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/NumberFormat.cpp.o.d"
  "/work/wt/core/utilities/core/SceneLoader.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/SceneLoader.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/SceneLoader.cpp.o.d"
  "/work/wt/core/utilities/core/ScrollViewExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/ScrollViewExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/ScrollViewExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/SetCameraSize.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/SetCameraSize.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/SetCameraSize.cpp.o.d"
  "/work/wt/core/utilities/core/Settings.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Settings.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Settings.cpp.o.d"
  "/work/wt/core/utilities/core/SettingsBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/SettingsBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/SettingsBase.cpp.o.d"
  "/work/wt/core/utilities/core/SettingsManagerBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/SettingsManagerBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/SettingsManagerBase.cpp.o.d"
  "/work/wt/core/utilities/core/Singleton.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/Singleton.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/Singleton.cpp.o.d"
  "/work/wt/core/utilities/core/StringExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/StringExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/StringExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/TimeExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/TimeExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/TimeExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/TimeManager.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/TimeManager.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/TimeManager.cpp.o.d"
  "/work/wt/core/utilities/core/TransformExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/TransformExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/TransformExtensions.cpp.o.d"
  "/work/wt/core/utilities/core/WaitForDone.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/core/WaitForDone.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/core/WaitForDone.cpp.o.d"
  "/work/wt/core/utilities/ui/AnimationBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/AnimationBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/AnimationBase.cpp.o.d"
  "/work/wt/core/utilities/ui/AnimationExtensions.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/AnimationExtensions.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/AnimationExtensions.cpp.o.d"
  "/work/wt/core/utilities/ui/AnimationPlay.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/AnimationPlay.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/AnimationPlay.cpp.o.d"
  "/work/wt/core/utilities/ui/UIBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIBase.cpp.o.d"
  "/work/wt/core/utilities/ui/UIDialogBox.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIDialogBox.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIDialogBox.cpp.o.d"
  "/work/wt/core/utilities/ui/UIGridBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIGridBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIGridBase.cpp.o.d"
  "/work/wt/core/utilities/ui/UIManagerBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIManagerBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIManagerBase.cpp.o.d"
  "/work/wt/core/utilities/ui/UIPanelDataBase.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIPanelDataBase.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UIPanelDataBase.cpp.o.d"
  "/work/wt/core/utilities/ui/UITasks.cpp" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UITasks.cpp.o" "gcc" "CMakeFiles/roadvex_utilities.dir/utilities/ui/UITasks.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/core/build-clang/CMakeFiles/roadvex_engine.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
