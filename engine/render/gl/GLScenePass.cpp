/*
 * Draws a camera's opaque and transparent batches with instancing. Begin stores the frame, the
 * view and the shadow map; DrawOpaque and DrawTransparent then upload their list's instances and
 * draw its batches in order. For a batch, Use switches program and sends the frame-wide uniforms,
 * Draw adds the material's, and GLResources issues the call. boundFeatures_ and boundMaterial_
 * remember what was sent last so that runs of like batches skip it, which holds only while no
 * other code changes the program or textures. GlassPattern bakes the windscreen texture on first
 * use.
 */
#include "engine/render/gl/GLScenePass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

using namespace GL;

namespace {

// A cell's own value in [0, 1).
float CellHash(int x, int y, uint32_t salt) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
    // rounds up to 1.
    return float(h >> 8) / float(1u << 24);
}

float Smooth(float e0, float e1, float x) {
    // e0 and e1 must differ. Halfway between them the result is 0.5, as in Smooth(0.08, 0.24,
    // 0.16), where t is 0.5.
    float t = Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// The windscreen's weather pattern, which depends on the glass position alone, drawn once: a
// software rasteriser would otherwise work out every drop, streak and flake for every fragment
// of every frame. r: drop shape, g: the drop's chance (it shows once the rain is above it),
// b: streaks, a: snow cover / 1.8.
const Texture2D* GlassPattern() {
    static std::shared_ptr<Texture2D> pattern = [] {
        const int w = 1024, h = 512;
        std::vector<Color32> px(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
                // Drops on a jittered grid.
                float gx = u * 46, gy = v * 30;
                int cx = int(gx), cy = int(gy);
                float ox = CellHash(cx, cy, 1) - 0.5f, oy = CellHash(cx, cy, 2) - 0.5f;
                // The centre moves by at most a quarter cell. Scaling dy by 0.75 stretches the
                // drop: it fades out 0.24 cell away along x but 0.32 cell away along y.
                float dx = gx - cx - 0.5f - ox * 0.5f, dy = (gy - cy - 0.5f - oy * 0.5f) * 0.75f;
                float drop = 1 - Smooth(0.08f, 0.24f, std::sqrt(dx * dx + dy * dy));
                float chance = CellHash(cx, cy, 3);
                // Streaks running down in thin columns.
                int col = int(u * 90);
                float ch = CellHash(col, 0, 4);
                float across = std::fabs(u * 90 - col - 0.5f);
                float along = v * 1.3f + ch * 5;
                // Columns whose value is 0.72 or more, about 28 in 100, carry a streak; ch also
                // shifts its start, so neighbours do not line up.
                float streak = ch >= 0.72f ? (1 - Smooth(0, 0.35f, across)) * Smooth(0.15f, 0.85f, along - std::floor(along)) : 0;
                // Snow packs at the edges and sits in flakes.
                float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v) * 1.6f);
                float drift = 1 - Smooth(0.02f, 0.2f, edge + 0.08f * CellHash(int(u * 40), int(v * 40), 5));
                float flakes = CellHash(int(u * 70), int(v * 50), 6) >= 0.9f ? 1.0f : 0.0f;
                // Drift 1 plus flake 0.8 is the most there can be, so dividing by 1.8 makes it fit
                // a byte: a flake without drift is stored as 113.
                float snow = (drift + flakes * 0.8f) / 1.8f;
                auto byte = [](float f) { return uint8_t(std::lround(Mathf::Clamp01(f) * 255)); };
                px[size_t(y) * w + x] = Color32(byte(drop), byte(chance), byte(streak), byte(snow));
            }
        // Seen close, never minified much: no mip levels to pick between per fragment.
        auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
        t->SetPixels32(std::move(px));
        t->Apply();
        return t;
    }();
    return pattern.get();
}

} // namespace

void GLScenePass::Begin(const FrameDescription& frame, const CameraView& view, GLuint shadowMap) {
    // Only pointers are kept, so frame and view must outlive the draws that follow.
    frame_ = &frame;
    view_ = &view;
    shadowMap_ = shadowMap;
    // With -1 standing for no program, the first batch sends all its uniforms.
    boundFeatures_ = -1;
    boundMaterial_ = nullptr;
}

void GLScenePass::DrawOpaque(RenderStats& stats) {
    const DrawList& list = view_->opaque;
    if (list.batches.empty()) return;
    Upload(list);
    for (const DrawBatch& b : list.batches) Draw(b, stats);
}

void GLScenePass::DrawTransparent(RenderStats& stats) {
    const DrawList& list = view_->transparent;
    if (list.batches.empty()) return;
    // Transparent surfaces are still tested against the opaque depth but do not write their own,
    // and they show both sides. Culling and depth writes are restored below; blending stays on,
    // and GLRenderDevice turns it off before the next opaque pass.
    Enable(GL_BLEND);
    BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DepthMask(GL_FALSE);
    Disable(GL_CULL_FACE);
    Upload(list);
    for (const DrawBatch& b : list.batches) Draw(b, stats);
    Enable(GL_CULL_FACE);
    DepthMask(GL_TRUE);
}

// Replaces the whole shared buffer. A batch's firstInstance counts from the start of its own list,
// so a list's batches must be drawn before the next upload.
void GLScenePass::Upload(const DrawList& list) {
    BindBuffer(GL_ARRAY_BUFFER, resources_.instanceBuffer());
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(DrawInstance)), list.instances.data(),
               GL_STREAM_DRAW);
}

GLProgram& GLScenePass::Use(int features) {
    GLProgram& p = programs_.Scene(features);
    if (boundFeatures_ == features) return p;
    boundFeatures_ = features;
    // Uniforms belong to a program, so the last material's values do not count for this one.
    boundMaterial_ = nullptr;
    const FrameLighting& l = frame_->lighting;
    const CameraView& v = *view_;
    UseProgram(p.id);
    UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, v.viewProjection.m);
    Uniform3f(p.Loc("uCameraPos"), v.position.x, v.position.y, v.position.z);
    Uniform3f(p.Loc("uLightDir"), l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
    p.SetColor3("uLightColor", l.lightColor);
    if (features & ShaderFeature::Flash) {
        Uniform3f(p.Loc("uFlashDir"), l.flashDirection.x, l.flashDirection.y, l.flashDirection.z);
        p.SetColor3("uFlashColor", l.flashColor);
    }
    p.SetColor3("uAmbient", l.ambient);
    int n = static_cast<int>(v.points.size());
    Uniform1i(p.Loc("uPointCount"), n);
    // Room for kMaxPointLights, which v.points must not exceed. Light 2 fills pos[8] to pos[11],
    // range last, and col[6] to col[8].
    float pos[FrameDescription::kMaxPointLights * 4] = {}, col[FrameDescription::kMaxPointLights * 3] = {};
    for (int i = 0; i < n; ++i) {
        const PointLightData& pl = v.points[i];
        pos[i * 4] = pl.position.x, pos[i * 4 + 1] = pl.position.y, pos[i * 4 + 2] = pl.position.z, pos[i * 4 + 3] = pl.range;
        col[i * 3] = pl.color.r, col[i * 3 + 1] = pl.color.g, col[i * 3 + 2] = pl.color.b;
    }
    if (n > 0) {
        Uniform4fv(p.Loc("uPointPos"), n, pos);
        Uniform3fv(p.Loc("uPointColor"), n, col);
    }
    Uniform1f(p.Loc("uFogDensity"), l.fogDensity);
    Uniform1i(p.Loc("uFogSquared"), l.fogSquared ? 1 : 0);
    p.SetColor3("uFogColor", l.fogColor);
    Uniform1f(p.Loc("uReflectionIntensity"), l.reflectionIntensity);
    p.SetColor3("uSkyZenith", frame_->sky.zenith);
    p.SetColor3("uSkyHorizon", frame_->sky.horizon);
    // Each sampler keeps its own unit: 0 main, 1 lightmap, 2 reflection cube, 3 flipbook, 4 glass
    // pattern, 5 shadow map, 6 cloud noise. A 2D and a cube sampler sharing a unit would make the
    // draw fail.
    Uniform1i(p.Loc("uMainTex"), 0);
    Uniform1i(p.Loc("uLightmap"), 1);
    Uniform1i(p.Loc("uReflection"), 2);
    if (l.reflection) {
        ActiveTexture(GL_TEXTURE2);
        BindTexture(GL_TEXTURE_CUBE_MAP, resources_.Texture(l.reflection));
    }
    if (features & ShaderFeature::Shadows) {
        const ShadowPass& s = v.shadow;
        UniformMatrix4fv(p.Loc("uShadowMatrix"), 1, GL_FALSE, s.viewProjection.m);
        Uniform1f(p.Loc("uShadowNormalBias"), s.normalBias);
        Uniform1f(p.Loc("uShadowTexel"), s.resolution > 0 ? 1.0f / static_cast<float>(s.resolution) : 0.0f);
        Uniform1f(p.Loc("uShadowDistance"), s.distance);
        // A map that could not be drawn leaves the sun as it is.
        Uniform1f(p.Loc("uShadowStrength"), shadowMap_ ? s.strength : 0.0f);
        Uniform1i(p.Loc("uShadowMap"), 5);
        ActiveTexture(GL_TEXTURE5);
        BindTexture(GL_TEXTURE_2D, shadowMap_);
    }
    if (features & ShaderFeature::CloudShadows) {
        const CloudShadowLook& c = v.clouds;
        Uniform2f(p.Loc("uCloudOffset"), c.offset.x, c.offset.y);
        // The floor of 0.001 prevents a division by zero and caps the scale at 1000; a tile size
        // of 50 gives 0.02.
        Uniform1f(p.Loc("uCloudTile"), 1.0f / std::max(c.tileSize, 0.001f));
        Uniform1f(p.Loc("uCloudCoverage"), c.coverage);
        Uniform1f(p.Loc("uCloudDarkness"), c.darkness);
        Uniform1i(p.Loc("uCloudNoise"), 6);
        resources_.Bind2D(6, resources_.cloudNoise());
    }
    return p;
}

void GLScenePass::Draw(const DrawBatch& b, RenderStats& stats) {
    GLProgram& p = Use(b.features);
    // Batches of one material in a row share its values, unless a block brings its own texture.
    if (boundMaterial_ != b.material || b.blockTexture) {
        // A null here makes the next batch that has a material send its own texture and values
        // again.
        boundMaterial_ = b.blockTexture ? nullptr : b.material;
        resources_.Bind2D(0, b.mainTexture);
        const Vector4& st = b.mainTextureScaleOffset;
        Uniform4f(p.Loc("uMainTexST"), st.x, st.y, st.z, st.w);
        Uniform1f(p.Loc("uGlossiness"), b.glossiness);
        Uniform1f(p.Loc("uWetness"), b.wetness);
        if (b.features & ShaderFeature::Snow) Uniform1f(p.Loc("uSnowAmount"), b.snowAmount);
    }
    // Kept outside the material check, since batches of one material can use different lightmaps.
    if (b.lightmap) resources_.Bind2D(1, b.lightmap);
    if (b.features & ShaderFeature::Windscreen) {
        const auto& w = b.windscreen;
        Uniform1f(p.Loc("uRain"), w.rain);
        Uniform1f(p.Loc("uSnow"), w.snow);
        Uniform1f(p.Loc("uWiperOpacity"), w.wiperOpacity);
        Uniform1f(p.Loc("uMist"), w.mist);
        Uniform1f(p.Loc("uCleaned"), w.cleaned);
        Uniform1f(p.Loc("uDirt"), w.dirt);
        Uniform1f(p.Loc("uWiperFrame"), w.wiperFrame);
        Uniform1i(p.Loc("uFlipbook"), 3);
        Uniform1i(p.Loc("uHasFlipbook"), w.flipbook ? 1 : 0);
        resources_.Bind2D(3, w.flipbook);
        Uniform1i(p.Loc("uGlassPattern"), 4);
        resources_.Bind2D(4, GlassPattern());
        boundMaterial_ = nullptr;  // the next batch sets its own values again
    }
    resources_.DrawInstanced(*b.mesh, b.firstInstance, b.instanceCount, stats);
}

} // namespace Engine
