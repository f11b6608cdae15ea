/*
 * Builds a race car in one of two ways, chosen in Start by whether an MnArena is found. Without
 * one, the save's ids go straight to BuilderAll. With one, the view's owner sends them as remote
 * calls, and the handlers build the car on the owner's copy as well as on the others. The profile
 * travels as bytes and is stored after ReadProfile has decoded and cleaned it.
 */
#include "game/race/BuilderAllOnline.h"

#include "engine/core/Log.h"
#include "engine/ui/Atlases.h"
#include "game/arena/MnArena.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/ScriptOrder.h"
#include "game/race/AssetColor.h"
#include "game/race/BuilderAll.h"
#include "game/race/CarParts.h"

namespace Game {

using Engine::Rooms::CallTarget;

namespace {
// Sends before the driving model's first step reads what the body tunes.
const ScriptOrder g_beforeCar("BuilderAllOnline", -50);

// Steps through the nick one UTF-8 sequence at a time, so the limit counts characters, not bytes,
// and the cut falls between sequences. Dropped control characters do not count towards it.
std::string CleanNick(const std::string& nick) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < nick.size() && chars < BuilderAllOnline::kMaxNickChars;) {
        unsigned char c = static_cast<unsigned char>(nick[i]);
        // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so two bytes. A stray
        // continuation byte counts as one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A last sequence cut short by the end of the string is left out.
        if (i + len > nick.size()) break;
        // 0xC2 followed by 0x80 to 0x9F encodes the control characters U+0080 to U+009F.
        bool control = c < 0x20 || c == 0x7F || (len == 2 && c == 0xC2 && static_cast<unsigned char>(nick[i + 1]) < 0xA0);
        if (!control) {
            out.append(nick, i, len);
            ++chars;
        }
        i += len;
    }
    return out;
}
} // namespace

void BuilderAllOnline::Awake() {
    builderAll = GetComponent<BuilderAll>();
    Listen();
}

void BuilderAllOnline::Listen() {
    // Awake and Start both come here: the second try finds a view that was absent at first, and
    // the flag stops the handlers being registered twice.
    if (listening_) return;
    if (!photonView) photonView = GetComponent<PhotonView>();
    if (!photonView) return;
    Engine::Ref<Engine::Component> self(this);
    photonView->OnCall("rBuildPart", [this](const PhotonView::RemoteCall& c) { rBuildPart(c); }, self);
    photonView->OnCall("rBuildPaint", [this](const PhotonView::RemoteCall& c) { rBuildPaint(c); }, self);
    photonView->OnCall("rSetProfile", [this](const PhotonView::RemoteCall& c) { rSetProfile(c); }, self);
    listening_ = true;
}

void BuilderAllOnline::Start() {
    Listen();
    if (!builderAll) return;
    if (!MnArena::Find()) {
        // Outside the arena the car is the player's own, built straight from the save.
        auto* assets = MnAssets::Find();
        AssetCarSave* save = assets ? assets->currentCarSave() : nullptr;
        if (!save) {
            Engine::Debug::LogError(gameObject()->name() + ": no current car save to build from");
            return;
        }
        builderAll->BuildPart(0, save->id);
        builderAll->BuildPart(1, save->curWheel);
        if (auto* colour = CarParts::Color(save->curColor)) builderAll->BuildPaint(0, colour->color);
        return;
    }
    // Copies of other players' cars stop here and wait for their owner's calls.
    if (!photonView || !photonView->isMine()) return;
    auto* assets = MnAssets::Find();
    AssetCarSave* save = assets ? assets->currentCarSave() : nullptr;
    if (!save) return;
    photonView->RPC("rBuildPart", CallTarget::AllViaServer, true, {uint8_t(0), save->id});
    photonView->RPC("rBuildPart", CallTarget::AllViaServer, true, {uint8_t(1), save->curWheel});
    // Paint travels as a colour id, which the receiver looks up in its own catalogue.
    photonView->RPC("rBuildPaint", CallTarget::AllViaServer, true, {uint8_t(0), save->curColor});
    OnlineProfile profile;
    if (auto* player = MnPlayer::Find()) {
        profile.pNick = player->playerSave.nick;
        profile.pCar = player->playerSave.lastCar;
        profile.pFlag = player->playerSave.flag;
    }
    profile.avatarId = Player::ins().Avatar;
    // The owner is among the targets, so its own profile goes through ReadProfile too.
    photonView->RPC("rSetProfile", CallTarget::All, true, {profile.ToBytes()});
}

void BuilderAllOnline::rBuildPart(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<uint8_t, uint8_t>(call);
    if (!args || !builderAll) return;
    auto [type, id] = *args;
    // Only the slots this car has; an unknown id mounts the table's first record.
    if (!builderAll->PartMount(type)) return;
    builderAll->BuildPart(type, id);
}

void BuilderAllOnline::rBuildPaint(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<uint8_t, uint8_t>(call);
    if (!args || !builderAll) return;
    auto [type, colourId] = *args;
    // Checked before building because BuildPaint would store the colour even without a painter:
    // type 200 would grow the list to 201 entries.
    if (!builderAll->Painter(type)) return;
    if (auto* colour = CarParts::Color(colourId)) builderAll->BuildPaint(type, colour->color);
}

std::optional<OnlineProfile> BuilderAllOnline::ReadProfile(std::span<const uint8_t> bytes) {
    if (bytes.size() > kMaxProfileBytes) {
        Engine::Debug::LogError("BuilderAllOnline: a profile of " + std::to_string(bytes.size()) + " bytes was dropped unread");
        return std::nullopt;
    }
    auto profile = OnlineProfile::FromBytes(bytes);
    if (!profile) return std::nullopt;
    profile->pNick = CleanNick(profile->pNick);
    // The flag is used as a sprite name, so one that the atlas lacks is replaced by "000".
    if (!Engine::UI::Atlases::FindSprite("Flags/" + profile->pFlag)) profile->pFlag = "000";
    return profile;
}

void BuilderAllOnline::rSetProfile(const PhotonView::RemoteCall& call) {
    auto args = CallArgs<std::vector<uint8_t>>(call);
    if (!args) return;
    // The previous profile stays when the bytes are not one.
    if (auto profile = ReadProfile(std::get<0>(*args))) onlineProfile = std::move(*profile);
}

} // namespace Game
