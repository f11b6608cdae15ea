#pragma once
// The engine's log: plain lines on stderr (and an optional capture for tests).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Normal, Warning, Error };

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Global off switch (the whole engine log, not the library's gated Log).
    static void SetEnabled(bool on);
    static bool Enabled();

    // Tests and tools can watch every line; the sink runs on the logging thread.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Keeps lines off stderr (the sinks still see them), for quiet test runs.
    static void SetEcho(bool on);
};

// Captures log lines for the lifetime of the object; used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const;
    bool Contains(std::string_view needle) const;
    size_t Count(std::string_view needle) const;
    void Clear();
private:
    int id_;
    struct Impl;
    Impl* impl_;
};

} // namespace Engine
