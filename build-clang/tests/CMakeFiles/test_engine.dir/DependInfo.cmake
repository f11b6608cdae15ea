
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core/tests/engine/LogTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/LogTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/LogTest.cpp.o.d"
  "/work/wt/core/tests/engine/assets/AddressablesTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/assets/AddressablesTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/assets/AddressablesTest.cpp.o.d"
  "/work/wt/core/tests/engine/audio/AudioTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/audio/AudioTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/audio/AudioTest.cpp.o.d"
  "/work/wt/core/tests/engine/core/LifecycleTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/core/LifecycleTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/core/LifecycleTest.cpp.o.d"
  "/work/wt/core/tests/engine/core/SceneTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/core/SceneTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/core/SceneTest.cpp.o.d"
  "/work/wt/core/tests/engine/core/TasksTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/core/TasksTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/core/TasksTest.cpp.o.d"
  "/work/wt/core/tests/engine/crypto/CryptoTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/crypto/CryptoTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/crypto/CryptoTest.cpp.o.d"
  "/work/wt/core/tests/engine/input/InputTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/input/InputTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/input/InputTest.cpp.o.d"
  "/work/wt/core/tests/engine/io/FilesTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/io/FilesTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/io/FilesTest.cpp.o.d"
  "/work/wt/core/tests/engine/io/ImageCodecTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/io/ImageCodecTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/io/ImageCodecTest.cpp.o.d"
  "/work/wt/core/tests/engine/io/PrefsStoreTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/io/PrefsStoreTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/io/PrefsStoreTest.cpp.o.d"
  "/work/wt/core/tests/engine/math/MathTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/math/MathTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/math/MathTest.cpp.o.d"
  "/work/wt/core/tests/engine/net/LocalHttpsServer.cpp" "tests/CMakeFiles/test_engine.dir/engine/net/LocalHttpsServer.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/net/LocalHttpsServer.cpp.o.d"
  "/work/wt/core/tests/engine/net/UriTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/net/UriTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/net/UriTest.cpp.o.d"
  "/work/wt/core/tests/engine/net/WebClientTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/net/WebClientTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/net/WebClientTest.cpp.o.d"
  "/work/wt/core/tests/engine/net/WebFrameLoopTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/net/WebFrameLoopTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/net/WebFrameLoopTest.cpp.o.d"
  "/work/wt/core/tests/engine/particles/ParticleSystemTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/particles/ParticleSystemTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/particles/ParticleSystemTest.cpp.o.d"
  "/work/wt/core/tests/engine/physics/PhysicsTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/physics/PhysicsTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/physics/PhysicsTest.cpp.o.d"
  "/work/wt/core/tests/engine/render/CameraTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/render/CameraTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/render/CameraTest.cpp.o.d"
  "/work/wt/core/tests/engine/render/MaterialTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/render/MaterialTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/render/MaterialTest.cpp.o.d"
  "/work/wt/core/tests/engine/render/RenderImageTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/render/RenderImageTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/render/RenderImageTest.cpp.o.d"
  "/work/wt/core/tests/engine/render/ShowroomImageTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/render/ShowroomImageTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/render/ShowroomImageTest.cpp.o.d"
  "/work/wt/core/tests/engine/render/SpriteBatchTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/render/SpriteBatchTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/render/SpriteBatchTest.cpp.o.d"
  "/work/wt/core/tests/engine/render/TextureMeshTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/render/TextureMeshTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/render/TextureMeshTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/CallPolicyTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/CallPolicyTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/CallPolicyTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/ProtocolTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/ProtocolTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/ProtocolTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsFixture.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsFixture.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsFixture.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsFuzzTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsFuzzTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsFuzzTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsOfflineTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsOfflineTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsOfflineTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsScenarioTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsScenarioTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsScenarioTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsServerProcessTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsServerProcessTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsServerProcessTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsSoakTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsSoakTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsSoakTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/RoomsStreamTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsStreamTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/RoomsStreamTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/ViewRegistryTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/ViewRegistryTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/ViewRegistryTest.cpp.o.d"
  "/work/wt/core/tests/engine/rooms/ViewStreamTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/rooms/ViewStreamTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/rooms/ViewStreamTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LinkOpenerTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LinkOpenerTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LinkOpenerTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LocalAdsTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalAdsTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalAdsTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LocalAnalyticsTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalAnalyticsTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalAnalyticsTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LocalGamesServiceTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalGamesServiceTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalGamesServiceTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LocalPurchasingTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalPurchasingTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalPurchasingTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LocalPushServiceTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalPushServiceTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalPushServiceTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/LocalStoreTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalStoreTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/LocalStoreTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/OverlayAdPresenterTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/OverlayAdPresenterTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/OverlayAdPresenterTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/SdkDispatcherTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/SdkDispatcherTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/SdkDispatcherTest.cpp.o.d"
  "/work/wt/core/tests/engine/sdk/ServicesTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sdk/ServicesTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sdk/ServicesTest.cpp.o.d"
  "/work/wt/core/tests/engine/serialization/DateTimeTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/serialization/DateTimeTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/serialization/DateTimeTest.cpp.o.d"
  "/work/wt/core/tests/engine/serialization/JsonRecordTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/serialization/JsonRecordTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/serialization/JsonRecordTest.cpp.o.d"
  "/work/wt/core/tests/engine/serialization/RecordFormatTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/serialization/RecordFormatTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/serialization/RecordFormatTest.cpp.o.d"
  "/work/wt/core/tests/engine/sky/SkyTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/sky/SkyTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/sky/SkyTest.cpp.o.d"
  "/work/wt/core/tests/engine/tween/TweenTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/tween/TweenTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/tween/TweenTest.cpp.o.d"
  "/work/wt/core/tests/engine/ui/DrawTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/ui/DrawTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/ui/DrawTest.cpp.o.d"
  "/work/wt/core/tests/engine/ui/RectLayoutTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/ui/RectLayoutTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/ui/RectLayoutTest.cpp.o.d"
  "/work/wt/core/tests/engine/ui/WidgetTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/ui/WidgetTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/ui/WidgetTest.cpp.o.d"
  "/work/wt/core/tests/engine/window/ScreenTest.cpp" "tests/CMakeFiles/test_engine.dir/engine/window/ScreenTest.cpp.o" "gcc" "tests/CMakeFiles/test_engine.dir/engine/window/ScreenTest.cpp.o.d"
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
