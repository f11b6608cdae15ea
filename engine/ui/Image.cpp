#include "engine/ui/Image.h"

namespace Engine::UI {

void Image::SetFillAmount(float v) { fillAmount = Mathf::Clamp01(v); }

void Image::Populate(DrawList& list, const DrawContext& ctx) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.rect = ctx.rect;
    c.clip = ctx.clip;
    c.layer = ctx.layer;
    c.color = DrawColor(ctx.alpha);
    if (c.color.a <= 0) return;
    if (sprite) {
        c.texture = sprite->texture;
        c.uv = sprite->uv();
        if (preserveAspect && sprite->region.height > 0 && c.rect.height > 0) {
            float aspect = sprite->region.width / sprite->region.height;
            float w = c.rect.width, h = c.rect.height;
            if (w / h > aspect) { float nw = h * aspect; c.rect.x += (w - nw) / 2; c.rect.width = nw; }
            else { float nh = w / aspect; c.rect.y += (h - nh) / 2; c.rect.height = nh; }
        }
    }
    if (type == Type::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            float w = c.rect.width * f, uw = c.uv.width * f;
            if (fillOrigin == 1) { c.rect.x += c.rect.width - w; c.uv.x += c.uv.width - uw; }
            c.rect.width = w;
            c.uv.width = uw;
        } else {
            // Screen y runs down and uv y up: a fill from the bottom keeps the lower part of both.
            float h = c.rect.height * f, uh = c.uv.height * f;
            if (fillOrigin == 0) c.rect.y += c.rect.height - h;
            else c.uv.y += c.uv.height - uh;
            c.rect.height = h;
            c.uv.height = uh;
        }
    }
    list.commands.push_back(std::move(c));
}

} // namespace Engine::UI
