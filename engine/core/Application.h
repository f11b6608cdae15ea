#pragma once
// Facts about the application and the device it runs on.
#include <string>

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static const std::string& version();          // "1.2.0"
    static int buildNumber();
    static const std::string& identifier();       // "com.varnu.roadvex"
    static const std::string& productName();
    // This build behaves as the Android build wherever the game branches on the platform.
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static bool isMobilePlatform() { return true; }
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool runInBackground;
    // Asks the frame loop to stop after the current frame (OnApplicationQuit is raised then).
    static void Quit();
    static void SetVersion(std::string version, int build);
    // Whether the device has a network; this desktop is reachable unless a test says otherwise.
    static inline NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

private:
    static inline int targetFrameRate_ = -1;
};

class SystemInfo {
public:
    static int processorCount();
    static int systemMemorySize();  // MB
    // The system language name from the LANG setting ("English", "Turkish", ...).
    static std::string systemLanguage();
    // The locale's region code ("tr_TR.UTF-8" -> "TR"); "US" when the locale names none.
    static std::string regionCode();
    static std::string deviceModel();
    // Graphics facts are filled in by the renderer; a headless run reports a weak device.
    static inline int graphicsShaderLevel = 30;
    static inline int graphicsMemorySize = 256;  // MB
    static inline std::string graphicsDeviceName = "Null";
    static inline bool softwareRenderer = true;
};

} // namespace Engine
