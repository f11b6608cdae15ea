/*
 * Manages the list of live renderers and each one's materials and property blocks. A renderer
 * enters the list on Awake or when it is given shared materials, and leaves it on OnDestroy or
 * destruction. Its own materials shadow the shared ones slot by slot until new shared materials
 * replace them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

namespace {
// The pointers do not own; the destructor takes each renderer out so that none is left dangling.
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}
} // namespace

Renderer::~Renderer() { Unregister(); }

void Renderer::Register() {
    // Awake and the shared-material setters can each get here, so the flag keeps the renderer
    // listed once.
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Renderer::Unregister() {
    if (!registered_) return;
    auto& r = Registry();
    // Erasing shifts later entries, so a loop over All() must not destroy renderers.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    registered_ = false;
}

void Renderer::Awake() { Register(); }
void Renderer::OnDestroy() { Unregister(); }

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    shared_ = std::move(materials);
    // An old copy would still win in DrawnMaterial and hide the new shared material.
    own_.assign(shared_.size(), nullptr);
    Register();
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (shared_.empty()) shared_.resize(1), own_.resize(1);
    shared_[0] = std::move(m);
    own_[0] = nullptr;
    Register();
}

const std::vector<MaterialPtr>& Renderer::materials() {
    own_.resize(shared_.size());
    for (size_t i = 0; i < shared_.size(); ++i)
        if (!own_[i] && shared_[i]) own_[i] = std::make_shared<Material>(*shared_[i]);
    return own_;
}

MaterialPtr Renderer::material() {
    if (shared_.empty()) return nullptr;
    // This copies every slot that lacks a copy, not just the first.
    return materials()[0];
}

void Renderer::SetMaterial(MaterialPtr m) {
    if (shared_.empty()) shared_.resize(1), own_.resize(1);
    // Null drops the own material, and the slot draws the shared one again.
    own_[0] = std::move(m);
}

MaterialPtr Renderer::DrawnMaterial(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(shared_.size())) return nullptr;
    if (slot < static_cast<int>(own_.size()) && own_[slot]) return own_[slot];
    return shared_[slot];
}

bool Renderer::HasOwnMaterial(int slot) const {
    return slot >= 0 && slot < static_cast<int>(own_.size()) && own_[slot] != nullptr;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    // An empty block is stored as null, which lets PropertyBlockFor fall through to the block for
    // all slots.
    std::unique_ptr<MaterialPropertyBlock> copy = block.isEmpty() ? nullptr : std::make_unique<MaterialPropertyBlock>(block);
    if (slot < 0) {
        allBlock_ = std::move(copy);
        return;
    }
    if (slot >= static_cast<int>(blocks_.size())) blocks_.resize(slot + 1);
    blocks_[slot] = std::move(copy);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int slot) const {
    const MaterialPropertyBlock* b = slot < 0 ? allBlock_.get() : PropertyBlockFor(slot);
    out = b ? *b : MaterialPropertyBlock();
}

bool Renderer::HasPropertyBlock() const {
    if (allBlock_) return true;
    return std::any_of(blocks_.begin(), blocks_.end(), [](const auto& b) { return b != nullptr; });
}

const MaterialPropertyBlock* Renderer::PropertyBlockFor(int slot) const {
    // Blocks are not merged: a slot's own block hides every value of the general one.
    if (slot >= 0 && slot < static_cast<int>(blocks_.size()) && blocks_[slot]) return blocks_[slot].get();
    return allBlock_.get();
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

int Renderer::layer() const { return gameObject()->layer(); }

} // namespace Engine
