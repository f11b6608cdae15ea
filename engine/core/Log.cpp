/*
 * Sends each log line to stderr and to the registered sinks, with separate switches for the whole
 * log and for the stderr echo. The sink table and the id counter share one mutex, while the
 * switches are atomics read without it. A capture object is a sink that stores lines behind its
 * own mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {
std::mutex& Mutex() { static std::mutex m; return m; }
std::map<int, Debug::Sink>& Sinks() { static std::map<int, Debug::Sink> s; return s; }
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_echo{true};
int g_nextId = 1;
}

void Debug::Log(std::string_view text) { Write(LogLevel::Normal, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    if (!g_enabled) return;
    // The view need not end in a null, which the %s below requires; sinks take a std::string too.
    std::string line(text);
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(Mutex());
        // Copied so that the sinks run without the lock; a sink that logs or adds another sink
        // would otherwise deadlock. The map calls them in order of id.
        sinks = Sinks();
    }
    if (g_echo) {
        const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
        std::fprintf(stderr, "%s%s\n", tag, line.c_str());
    }
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Debug::SetEnabled(bool on) { g_enabled = on; }
bool Debug::Enabled() { return g_enabled; }
void Debug::SetEcho(bool on) { g_echo = on; }

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(Mutex());
    // Ids count up and are not reused after a removal.
    int id = g_nextId++;
    Sinks()[id] = std::move(sink);
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(Mutex());
    Sinks().erase(id);
}

struct LogCapture::Impl {
    std::mutex m;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : impl_(new Impl) {
    // Captures the heap block rather than this, as the sink needs nothing else.
    id_ = Debug::AddSink([impl = impl_](LogLevel, const std::string& line) {
        std::lock_guard lock(impl->m);
        impl->lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Unregistered before the block is freed, since the sink writes into it.
    Debug::RemoveSink(id_);
    delete impl_;
}

const std::vector<std::string>& LogCapture::Lines() const { return impl_->lines; }

bool LogCapture::Contains(std::string_view needle) const { return Count(needle) > 0; }

// Counts matching lines, not matches: a line holding the needle twice adds one.
size_t LogCapture::Count(std::string_view needle) const {
    std::lock_guard lock(impl_->m);
    size_t n = 0;
    for (auto& l : impl_->lines)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(impl_->m);
    impl_->lines.clear();
}

} // namespace Engine
