// Feeds arbitrary bytes to the reader of the other player's profile ("rSetProfile"); a crash,
// hang or unbounded allocation is a bug, and whatever is accepted must be safe to show.
#include "FuzzSeeds.h"

#include "engine/core/Log.h"
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordWriter.h"
#include "game/arena/OnlineProfile.h"
#include "game/race/BuilderAllOnline.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace RoadvexFuzz {
std::vector<std::vector<uint8_t>> Seeds() {
    Game::OnlineProfile profile;
    profile.pNick = "Racer\x01 with a name far longer than thirty-two characters";
    profile.pCar = 3;
    profile.pFlag = "TR";
    profile.avatarId = 7;
    Engine::RecordObject other("OnlineProfile");
    other.AddString("pNick", "x");
    other.AddInt32("pCar", 300);
    other.AddString("extra", "ignored");
    return {profile.ToBytes(), Engine::RecordWriter::Write(other), {}};
}
} // namespace RoadvexFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Debug::SetEcho(false), true);
    (void)quiet;
    auto profile = Game::BuilderAllOnline::ReadProfile(std::span<const uint8_t>(data, size));
    if (!profile) return 0;
    if (profile->pNick.size() > 4 * Game::BuilderAllOnline::kMaxNickChars) __builtin_trap();
    for (unsigned char c : profile->pNick)
        if (c < 0x20 || c == 0x7F) __builtin_trap();
    return 0;
}
