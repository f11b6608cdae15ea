/*
 * Puts a country's flag on an image and keeps the load behind it: On gives the image object a
 * single holder, Show starts a load and swaps the picture when it lands, and the destructor gives
 * back the load still held.
 */
#include "social/UI/FlagImage.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "social/UI/SocialCanvas.h"

namespace Varnu::SocialApi::UI {

FlagImage* FlagImage::On(Engine::GameObject* image) {
    if (!image) return nullptr;
    if (auto* f = image->GetComponent<FlagImage>()) return f;
    return image->AddComponent<FlagImage>();
}

void FlagImage::Show(const std::string& countryCode) {
    int load = ++loads_;
    Engine::Ref<FlagImage> self(this);
    SocialCanvas::GetFlagImage(countryCode, [self, load](Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite> handle,
                                                         Engine::UI::SpritePtr sprite) {
        namespace Assets = Engine::Assets;
        // After two quick calls loads_ is 2, so the answer numbered 1 releases its own handle and
        // leaves the picture alone.
        if (!self || load != self->loads_) return Assets::Addressables::Release(handle);
        if (self->handle_.IsValid()) Assets::Addressables::Release(self->handle_);
        self->handle_ = handle;
        if (auto* image = self->gameObject()->GetComponent<Engine::UI::Image>()) image->sprite = std::move(sprite);
    });
}

FlagImage::~FlagImage() {
    if (handle_.IsValid()) Engine::Assets::Addressables::Release(handle_);
}

} // namespace Varnu::SocialApi::UI
