#pragma once
// On race cars: builds the car from the player's current car save, and in the arena sends the
// car's parts, paint and profile to every player through the car's view (buffered, so a late
// joiner gets them in the order sent) and builds what arrives.
#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "game/arena/OnlineProfile.h"
#include "game/arena/PhotonView.h"

namespace Game {

class BuilderAll;

class BuilderAllOnline : public Engine::Component {
    ROADVEX_TYPE(BuilderAllOnline)
public:
    // A peer's profile larger than this is dropped unread.
    static constexpr size_t kMaxProfileBytes = 4096;
    static constexpr size_t kMaxNickChars = 32;

    Engine::Ref<PhotonView> photonView;
    Engine::Ref<BuilderAll> builderAll;
    OnlineProfile onlineProfile;

    void rBuildPart(const PhotonView::RemoteCall& call);
    void rBuildPaint(const PhotonView::RemoteCall& call);
    void rSetProfile(const PhotonView::RemoteCall& call);
    // Decodes a peer's profile bytes and makes them safe to show; nothing for bytes that are
    // not a profile record.
    static std::optional<OnlineProfile> ReadProfile(std::span<const uint8_t> bytes);

    void Awake() override;
    // At the first frame: ownership is set after spawning.
    void Start() override;

private:
    void Listen();
    bool listening_ = false;
};

} // namespace Game
