// Feeds arbitrary bytes to the record reader and the message-pack reader; any crash, hang or
// unbounded allocation is a bug.
#include "FuzzSeeds.h"

#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {
const Engine::RecordSchema& Schema() {
    static const Engine::RecordSchema schema = [] {
        Engine::RecordSchema s;
        s.Class("Sample", {{"nick", Engine::RecordType::String}, {"cash", Engine::RecordType::Int32},
                           {"when", Engine::RecordType::DateTime}, {"wheels", Engine::RecordType::BoolArray},
                           {"pic", Engine::RecordType::ByteArray}, {"up", Engine::RecordType::FloatArray},
                           {"tint", Engine::RecordType::Object}});
        s.Class("Tint", {{"r", Engine::RecordType::Float}});
        return s;
    }();
    return schema;
}
} // namespace

namespace RoadvexFuzz {
std::vector<std::vector<uint8_t>> Seeds() {
    auto tint = std::make_shared<Engine::RecordObject>("Tint");
    tint->AddFloat("r", 0.5f);
    Engine::RecordObject s("Sample");
    s.AddString("nick", std::string("GS1234"));
    s.AddInt32("cash", 5000);
    s.AddDateTime("when", Engine::DateTime::Zero());
    s.AddBools("wheels", std::vector<bool>{true, false});
    s.AddBytes("pic", std::vector<uint8_t>{0x89, 'P', 'N', 'G'});
    s.AddFloats("up", std::vector<float>{0, 1, 2});
    s.AddObject("tint", "Tint", tint);
    Engine::RecordObject empty("Sample");
    return {Engine::RecordWriter::Write(s), Engine::RecordWriter::Write(empty)};
}
} // namespace RoadvexFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto obj = Engine::RecordReader::Read(std::span(data, size), Schema());
    // Whatever is accepted must write back and read again.
    if (obj) {
        auto again = Engine::RecordReader::Read(Engine::RecordWriter::Write(*obj), Schema());
        if (!again) __builtin_trap();
    }
    return 0;
}
