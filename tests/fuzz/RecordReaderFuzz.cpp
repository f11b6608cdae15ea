// Feeds arbitrary bytes to the record reader and the message-pack reader; any crash, hang or
// unbounded allocation is a bug.
#include "FuzzSeeds.h"

#include "engine/core/Log.h"
#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"
#include "game/core/AssetCarSave.h"
#include "game/core/LevelSave.h"
#include "game/core/PackSerializer.h"
#include "game/core/PaintBase.h"
#include "game/core/PlayerSave.h"
#include "game/core/Profile.h"
#include "game/core/StSerializer.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {
// Every record class the game reads from outside.
const Engine::RecordSchema& Schema() {
    static const Engine::RecordSchema schema = Engine::RecordSchema()
                                                   .Include(Game::PlayerSave::Schema())
                                                   .Include(Game::LevelSave::Schema())
                                                   .Include(Game::AssetCarSave::Schema())
                                                   .Include(Game::Profile::Schema())
                                                   .Include(Game::PaintBase::Schema());
    return schema;
}
} // namespace

namespace RoadvexFuzz {
std::vector<std::vector<uint8_t>> Seeds() {
    Game::PlayerSave wallet;
    wallet.nick = "GS1234";
    Game::LevelSave levels;
    levels.unlocked = std::vector<bool>{true, false};
    levels.score = std::vector<int32_t>{100, -1};
    Game::AssetCarSave car(3);
    car.wheels = std::vector<bool>{true};
    car.upgrades = std::vector<float>{0, 1, 2};
    Game::Profile profile;
    profile.pPicB = std::vector<uint8_t>{0x89, 'P', 'N', 'G'};
    Engine::RecordObject withPicture("Profile");
    withPicture.AddBytes("pPicB", profile.pPicB);
    Game::PaintBase paint;
    return {Game::StSerializer::SerializeObj(wallet), Game::StSerializer::SerializeObj(levels),
            Game::StSerializer::SerializeObj(car), Engine::RecordWriter::Write(withPicture),
            Game::StSerializer::SerializeObj(paint),
            {4, 7, 2, 1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}};
}
} // namespace RoadvexFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Debug::SetEcho(false), true);  // every rejected input logs a line
    (void)quiet;
    std::span<const uint8_t> in(data, size);
    auto obj = Engine::RecordReader::Read(in, Schema());
    // Whatever is accepted must write back and read again.
    if (obj && !Engine::RecordReader::Read(Engine::RecordWriter::Write(*obj), Schema())) __builtin_trap();
    // The records' own readers and the pack reader take the same bytes.
    Game::PlayerSave wallet;
    Game::StSerializer::DeserializeInto(in, wallet);
    Game::AssetCarSave car(3);
    Game::StSerializer::DeserializeInto(in, car);
    Game::PaintBase paint;
    Game::StSerializer::DeserializeInto(in, paint);
    Game::PackSerializer::Deserialize(in);
    return 0;
}
