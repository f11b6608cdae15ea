#include "engine/ui/Image.h"

namespace Engine::UI {

void Image::PopulateSliced(DrawList& list, const DrawCommand& whole, Vector2 scale) const {
    // Nine quads: the corners keep their pixel size (times the canvas scale), the edges and the
    // middle stretch. Borders shrink together when the rect is smaller than both of them.
    Vector4 b = sprite->border;  // left, bottom, right, top in sprite pixels
    float sx = scale.x > 0 ? scale.x : 1, sy = scale.y > 0 ? scale.y : 1;
    float l = b.x * sx, r = b.z * sx, top = b.w * sy, bottom = b.y * sy;
    float kx = (l + r) > whole.rect.width && l + r > 0 ? whole.rect.width / (l + r) : 1;
    float ky = (top + bottom) > whole.rect.height && top + bottom > 0 ? whole.rect.height / (top + bottom) : 1;
    l *= kx; r *= kx; top *= ky; bottom *= ky;
    float xs[4] = {whole.rect.x, whole.rect.x + l, whole.rect.x + whole.rect.width - r, whole.rect.x + whole.rect.width};
    float ys[4] = {whole.rect.y, whole.rect.y + top, whole.rect.y + whole.rect.height - bottom, whole.rect.y + whole.rect.height};
    Rect uv = whole.uv;
    float tw = sprite->region.width > 0 ? uv.width / sprite->region.width : 0;
    float th = sprite->region.height > 0 ? uv.height / sprite->region.height : 0;
    // uv runs up from the bottom; screen rows run down from the top.
    float us[4] = {uv.x, uv.x + b.x * tw, uv.x + uv.width - b.z * tw, uv.x + uv.width};
    float vs[4] = {uv.y + uv.height, uv.y + uv.height - b.w * th, uv.y + b.y * th, uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            DrawCommand q = whole;
            q.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            q.uv = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            list.commands.push_back(std::move(q));
        }
}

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
    if (type == Type::Sliced && sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0)) {
        PopulateSliced(list, c, ctx.scale);
        return;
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
