#pragma once
// A sprite in the world: a quad of the sprite's size in units (pixels / pixels per unit),
// placed by its pivot, drawn unlit with alpha.
#include <memory>

#include "engine/render/Renderer.h"

namespace Engine::UI {
struct Sprite;
}

namespace Engine {

class SpriteRenderer : public Renderer {
    ROADVEX_TYPE(SpriteRenderer)
public:
    std::shared_ptr<const UI::Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;

    // Local size in units; zero without a sprite.
    Vector2 size() const;
    Bounds bounds() const override;
    bool DrawData(MeshPtr& mesh, Matrix4x4& model) override;
    void Awake() override;

private:
    std::shared_ptr<const UI::Sprite> materialFor_;
    void SyncMaterial();
};

} // namespace Engine
