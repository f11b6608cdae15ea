/*
 * Turns the scene into a frame description: lights and settings are read once, then for each
 * camera the renderers are culled, given shader features per material slot, sorted and batched.
 * Build drives the drawing path and its order matters: GatherLighting sets the state of the frame,
 * PlanShadow that of the camera, and FinishShadow runs after the renderer walk because it needs
 * the casters and receivers the walk collected. The working lists are members, cleared and
 * refilled per camera or frame. Reachable stands apart: it touches none of that state and lists
 * the shader variants the scene may need, using the same FeaturesOf as the drawing path so that
 * both arrive at the same bits.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/sky/SkyCloudShadows.h"
#include "engine/sky/SkySunRays.h"

namespace Engine {

namespace {

// Below this the sun (or the moon standing in for it at night) lights too little for its
// shadows or the clouds' to show, and neither is drawn.
constexpr float kFaintestShadingSun = 0.15f;

// A block's value when it has one, else the material's.
float FloatOf(const MaterialPropertyBlock* block, const Material& m, const char* name) {
    return block && block->Has(name) ? block->GetFloat(name) : m.GetFloat(name, 0);
}

// Views are reused from frame to frame, so cameraCount, not cameras.size(), tells how many are
// valid. Whatever must not leak from the last frame is reset here; a shadow resolution of 0 means
// the view has no shadow pass. The reference holds only until the next call, which may grow the
// vector.
CameraView& NextView(FrameDescription& f) {
    if (f.cameraCount == f.cameras.size()) f.cameras.emplace_back();
    CameraView& v = f.cameras[f.cameraCount++];
    v.points.clear();
    v.opaque.Clear();
    v.transparent.Clear();
    v.billboards.clear();
    v.shadow.resolution = 0;
    v.shadow.casters.Clear();
    v.cloudShadows = false;
    v.sunRays = {};
    return v;
}

// What the surface's program does, from its shader and the values it is drawn with.
struct FeatureInputs {
    // high says that the quality settings allow the High shaders; the shader must be of that
    // quality too before the bit is set.
    bool high, cubeReflection;
    int lit;  // added to every lit surface (point lights, a flash)
    // Added where the sun's own light is drawn (shadows, cloud shadows): not on baked or unlit
    // surfaces, which have none, nor on glass, which shows what is behind it.
    int sunShade = 0;
};
// The order of the tests matters, since later ones read bits set by earlier ones: gloss needs High
// without Unlit, and the sun's shading needs Unlit, Lightmap and Transparent all to be settled.
int FeaturesOf(const Shader& sh, bool lightmapped, bool textured, float gloss, float wetness, float snow, const FeatureInputs& in) {
    using namespace ShaderFeature;
    int v = 0;
    if (sh.kind() == ShaderKind::Unlit) v |= Unlit;
    if (sh.transparent() || sh.kind() == ShaderKind::Transparent) v |= Transparent;
    if (sh.road()) v |= Road;
    // The Transparent bit keeps the sun's shading off the windscreen and sends it to the
    // back-to-front list in AddSurfaces.
    if (sh.kind() == ShaderKind::Windscreen) v |= Transparent | Windscreen;
    if (in.high && sh.quality() == ShaderQuality::High) v |= High;
    if (lightmapped) v |= Lightmap;
    if ((v & High) && !(v & Unlit)) {
        // Matte surfaces skip the highlight and reflection code altogether.
        if (sh.road()) gloss = std::max(gloss, std::clamp(wetness, 0.0f, 1.0f) * 0.9f);
        // Wetness can make a matte road glossy: with gloss 0 and wetness 0.5 the road counts as
        // 0.45 and gets the bit. The raised value only decides the bit; the batch still carries
        // the plain gloss and wetness.
        if (gloss > 0) v |= Glossy | (in.cubeReflection ? CubeReflection : 0);
    }
    if (!(v & Unlit)) v |= in.lit;
    if (!(v & (Unlit | Lightmap | Transparent))) v |= in.sunShade;
    // Only a surface with snow on it pays for the snow.
    if (!(v & Unlit) && snow > 0) v |= Snow;
    if (!textured) v |= Untextured;
    return v;
}

// Particles blend additively unless their material asks for alpha blending.
bool AdditiveBillboards(const Material* mat) { return !mat || !mat->shader() || mat->shader()->kind() != ShaderKind::ParticleAlpha; }

// The camera's sun rays, when it has them switched on and the sun is up and in front of it.
SunRaysEffect SunRaysFor(const Camera& cam, const CameraView& v, const SkyLook& sky) {
    // Each early return hands this back untouched; the effect is switched on only after the last
    // test has passed.
    SunRaysEffect e;
    auto* rays = cam.gameObject()->GetComponent<SkySunRays>();
    if (!rays || !rays->isActiveAndEnabled() || rays->intensity <= 0 || !sky.showSun) return e;
    Vector3 dir = sky.sunDirection.normalized();
    if (dir.y <= 0) return e;
    // A direction projects like a point at infinity; w > 0 puts it in front of the camera.
    Vector4 clip = v.viewProjection * Vector4(dir.x, dir.y, dir.z, 0);
    // Also keeps the divisions below away from zero when the sun stands at right angles to the
    // view.
    if (clip.w <= 1e-4f) return e;
    float x = clip.x / clip.w, y = clip.y / clip.w;
    // Rays from a sun just past the edge still fan into the picture; they fade out further off.
    float edge = std::max(std::abs(x), std::abs(y));
    // Two fades multiplied. The first is full while the sun is within the picture (edge up to 1)
    // and gone at 1.6, so an edge of 1.3 gives one half. The second rises with the sun's height
    // from 0 to 0.08, so a height of 0.04 gives one half as well, and both together a quarter.
    float strength = rays->intensity * Mathf::SmoothStep(0, 1, Mathf::InverseLerp(1.6f, 1.0f, edge)) *
                     Mathf::SmoothStep(0, 1, Mathf::InverseLerp(0.0f, 0.08f, dir.y));
    if (strength <= 0) return e;
    e.on = true;
    // From clip range -1..1 to 0..1 across the picture: x = 0.5 becomes 0.75.
    e.sun = Vector2(x * 0.5f + 0.5f, y * 0.5f + 0.5f);
    e.color = Color(sky.sunColor.r * strength, sky.sunColor.g * strength, sky.sunColor.b * strength, 1);
    e.length = std::clamp(rays->length, 0.0f, 1.0f);
    return e;
}

} // namespace

void FrameBuilder::Build(FrameDescription& f, RenderStats& stats, bool drawLists) {
    stats.drawCalls = stats.triangles = stats.camerasDrawn = stats.renderersDrawn = stats.particlesDrawn = 0;
    f.width = Graphics::targetWidth();
    f.height = Graphics::targetHeight();
    f.cameraCount = 0;
    f.billboardVertices.clear();
    // Comes before the camera loop, which reads the point lights, the shadow type and the feature
    // bits it leaves in members.
    if (drawLists) GatherLighting(f);

    // Cleared once, ahead of all cameras: each camera only sets the flag, so at the end it means
    // that at least one of them sees the renderer.
    for (Renderer* r : Renderer::All()) r->isVisibleFlag = false;
    for (Camera* cam : Camera::allCameras()) {
        ++stats.camerasDrawn;
        Rect pr = cam->pixelRect();
        if (pr.width < 1 || pr.height < 1) continue;
        CameraView& v = NextView(f);
        // PlanShadow resets its own flag, but it does not run without draw lists. Clearing both
        // here keeps the caster test below from acting on an earlier camera's plan.
        shadowPlanned_ = cloudShadows_ = false;
        v.x = static_cast<int>(pr.x), v.y = static_cast<int>(pr.y);
        v.width = static_cast<int>(pr.width), v.height = static_cast<int>(pr.height);
        v.clearFlags = cam->clearFlags;
        v.background = cam->backgroundColor;
        v.drawSky = cam->clearFlags == CameraClearFlags::Skybox;
        v.viewProjection = cam->viewProjectionMatrix();
        v.position = cam->transform()->position();
        Frustum frustum(v.viewProjection);

        if (drawLists) {
            // Nearest point lights first; the shader takes a few.
            Vector3 camPos = v.position;
            // The list is shared by all cameras and sorted again for each one. Squared distances
            // give the same order as true ones and save the roots.
            std::sort(points_.begin(), points_.end(), [&](Light* a, Light* b) {
                return (a->transform()->position() - camPos).sqrMagnitude() < (b->transform()->position() - camPos).sqrMagnitude();
            });
            for (size_t i = 0; i < points_.size() && i < FrameDescription::kMaxPointLights; ++i)
                v.points.push_back({points_[i]->transform()->position(), points_[i]->range, points_[i]->color * points_[i]->intensity});
            // Has to precede the renderer walk: AddCaster tests against the square and the near
            // range set up here.
            PlanShadow(v, *cam);
            auto* clouds = cam->gameObject()->GetComponent<SkyCloudShadows>();
            // The component fills v.clouds, and is asked only when the sun is bright enough for
            // shadows to show.
            v.cloudShadows = cloudShadows_ = sunShades_ && clouds && clouds->CloudShadows(v.clouds);
        }

        opaque_.clear();
        transparent_.clear();
        for (Renderer* r : Renderer::All()) {
            if (!r->IsAlive() || !r->isActiveAndEnabled() || !cam->Sees(r->layer())) continue;
            MeshPtr mesh;
            Matrix4x4 model;
            if (!r->DrawData(mesh, model) || !mesh) continue;
            // This one world box serves the caster test, the culling and the distance used for
            // sorting.
            Bounds box = WorldBounds(model, mesh->bounds());
            // What the camera cannot see may still throw a shadow into its view.
            if (shadowPlanned_ && CastsShadow(*r)) AddCaster(*mesh, model, box);
            if (!frustum.Intersects(box)) continue;
            r->isVisibleFlag = true;
            ++stats.renderersDrawn;
            if (drawLists) AddSurfaces(*r, *mesh, model, box, v.position);
        }
        if (!drawLists) continue;
        // Only now are the receivers counted and the nearest caster known, and the light's depth
        // range depends on the latter.
        FinishShadow(v);
        BatchOpaque(v.opaque);
        BatchTransparent(v.transparent);
        GatherBillboards(f, v, *cam);
        v.sunRays = SunRaysFor(*cam, v, f.sky);
    }
}

ShaderVariants FrameBuilder::Reachable(const ShaderReach& reach) {
    ShaderVariants out;
    out.sky = true;
    for (Camera* cam : Camera::allCameras())
        if (cam->gameObject()->GetComponent<SkySunRays>()) out.sunRays = true;
    bool high = !QualitySettings::UseLowShaders();
    bool cubeNow = RenderSettings::defaultReflectionMode == DefaultReflectionMode::Custom && RenderSettings::customReflection;
    std::vector<int> lits;  // every combination of the switchable lit bits
    // Walks every subset of the bits downwards: for binary 101 it yields 101, 100, 001 and 000.
    // The empty set has to end the loop, because subtracting 1 from 0 would bring back the full
    // mask and start over.
    for (int sub = reach.litFeatures;; sub = (sub - 1) & reach.litFeatures) {
        lits.push_back(sub);
        if (sub == 0) break;
    }
    // The sun's shadows and the clouds' come and go with the distance, the night and the cover.
    using namespace ShaderFeature;
    Light* sun = RenderSettings::sun && RenderSettings::sun->IsAlive() ? RenderSettings::sun : nullptr;
    // Unlike GatherLighting, neither this nor the choice above asks how bright the sun is, so a
    // sun that is dark at the moment still has its shadow variants listed.
    for (Light* light : Light::All())
        if (!sun && light->type == LightType::Directional) sun = light;
    const LevelShadows& q = QualitySettings::shadows();
    // A soft sun adds the hard and soft bits together and never the hard bit alone, which matches
    // what AddSurfaces asks for under the same settings.
    int shadowBits = 0;
    if (sun && sun->shadows != LightShadows::None && q.shadows != ShadowQuality::Disable && q.distance > 0)
        shadowBits = Shadows | (sun->shadows == LightShadows::Soft && q.shadows == ShadowQuality::All ? SoftShadows : 0);
    out.shadowMap = shadowBits != 0;
    bool clouds = false;
    for (Camera* cam : Camera::allCameras()) clouds = clouds || cam->gameObject()->GetComponent<SkyCloudShadows>();
    std::vector<int> shades{0};
    if (shadowBits) shades.push_back(shadowBits);
    // Doubles the list: {0, shadows} becomes {0, shadows, clouds, shadows + clouds}. The count n
    // is taken beforehand because the loop appends to the list it reads.
    if (clouds)
        for (size_t i = 0, n = shades.size(); i < n; ++i) shades.push_back(shades[i] | CloudShadows);
    auto add = [](auto& list, const auto& v) {
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    };
    for (Renderer* r : Renderer::All()) {
        // Disabled renderers are kept, as they may be enabled later; only dead ones are passed
        // over.
        if (!r->IsAlive()) continue;
        const Texture* lightmap = LightmapSettings::At(r->lightmapIndex).get();
        int slots = static_cast<int>(r->sharedMaterials().size());
        for (int s = 0; s < slots; ++s) {
            MaterialPtr mat = r->DrawnMaterial(s);
            if (!mat || !mat->shader()) continue;
            const Shader& sh = *mat->shader();
            if (sh.kind() == ShaderKind::Sky || sh.kind() == ShaderKind::UI) continue;
            const MaterialPropertyBlock* block = r->PropertyBlockFor(s);
            auto blockTexture = block ? block->GetTexture("_MainTex") : nullptr;
            const Texture* own = blockTexture ? blockTexture.get() : mat->mainTexture().get();
            // The first entry may be null, which gives the untextured variant. A texture in the
            // property block hides the material's, so switched textures are added only when the
            // block has none.
            std::vector<const Texture*> textures{own};
            for (auto& t : reach.mainTextures)
                if (t.shader == sh.name() && t.texture && !blockTexture) textures.push_back(t.texture);
            float gloss = FloatOf(block, *mat, "_Glossiness"), wet = FloatOf(block, *mat, "_Wetness"), snow = FloatOf(block, *mat, "_snowAmount");
            bool canWet = false, canSnow = false;
            // A switch counts only when it names this shader and the shader declares the property;
            // otherwise it would multiply the variants for nothing.
            for (auto& v : reach.values) {
                if (v.shader != sh.name() || !sh.Declares(v.property)) continue;
                canWet = canWet || v.property == "_Wetness";
                canSnow = canSnow || v.property == "_snowAmount";
            }
            // Each switch is tried off, with the value the material has now, and on, with 1. Cube
            // reflection starts at on when it is already in use. A shader that can get wet, with
            // one lit bit, shades {0, shadows} and one texture, makes 2 * 2 * 2 = 8 calls, and add
            // drops the repeats.
            for (int wetOn = 0; wetOn <= (canWet ? 1 : 0); ++wetOn)
                for (int snowOn = 0; snowOn <= (canSnow ? 1 : 0); ++snowOn)
                    for (int cube = cubeNow ? 1 : 0; cube <= (reach.cubeReflection || cubeNow ? 1 : 0); ++cube)
                        for (int lit : lits)
                            for (int shade : shades)
                                for (const Texture* texture : textures) {
                                    int f = FeaturesOf(sh, lightmap, texture, gloss, wetOn ? 1.0f : wet, snowOn ? 1.0f : snow,
                                                       {high, cube != 0, lit, shade});
                                    add(out.scene, ShaderVariants::Surface{f, texture, f & Lightmap ? lightmap : nullptr});
                                }
        }
    }
    // Particles differ only in blending and texture, so no feature bits are worked out for them.
    for (BillboardSource* b : BillboardSource::All()) {
        MaterialPtr mat = b->BillboardMaterial();
        add(out.particles, ShaderVariants::Particles{AdditiveBillboards(mat.get()), mat ? mat->mainTexture().get() : nullptr});
    }
    return out;
}

void FrameBuilder::GatherLighting(FrameDescription& f) {
    f.sky = RenderSettings::CurrentSkyLook();
    FrameLighting& l = f.lighting;
    l.ambient = RenderSettings::EffectiveAmbient();
    Light* sun = RenderSettings::sun && RenderSettings::sun->IsAlive() && RenderSettings::sun->isActiveAndEnabled() &&
                         RenderSettings::sun->intensity > 0 ? RenderSettings::sun : nullptr;
    points_.clear();
    Light* flash = nullptr;
    for (Light* light : Light::All()) {
        // The first directional light fills an empty sun slot, and the first other one that is
        // enabled and lit becomes the flash. The else keeps the light just taken as the sun from
        // being its own flash.
        if (light->type == LightType::Directional && !sun) sun = light;
        else if (light->type == LightType::Directional && !flash && light != sun && light->IsAlive() && light->isActiveAndEnabled() &&
                 light->intensity > 0)
            flash = light;
        if (light->type == LightType::Point) points_.push_back(light);
    }
    litFeatures_ = (flash ? ShaderFeature::Flash : 0) | (points_.empty() ? 0 : ShaderFeature::PointLights);
    // A missing flash or sun gets black light but still a unit direction, so that normalizing it
    // gives a usable vector.
    l.flashDirection = flash ? flash->transform()->forward() : Vector3(0, -1, 0);
    l.flashColor = flash ? flash->color * flash->intensity : Color::black();
    l.lightDirection = sun ? sun->transform()->forward() : Vector3(0, -1, 0);
    l.lightColor = sun ? sun->color * sun->intensity : Color::black();
    // Density is per unit of length, so it is multiplied by the scene scale, whereas the shadow
    // distance below is divided by it. At a scale of 0.5 a density of 0.02 becomes 0.01 and a
    // distance of 100 becomes 200. Fog switched off is simply density 0.
    l.fogDensity = RenderSettings::fog ? std::max(0.0f, RenderSettings::fogDensity * RenderSettings::sceneScale) : 0.0f;
    l.fogSquared = RenderSettings::fogMode == FogMode::ExponentialSquared;
    l.fogColor = RenderSettings::fogColor;
    l.reflectionIntensity = RenderSettings::reflectionIntensity;
    cubeReflection_ = RenderSettings::defaultReflectionMode == DefaultReflectionMode::Custom && RenderSettings::customReflection;
    l.reflection = cubeReflection_ ? RenderSettings::customReflection.get() : nullptr;
    high_ = !QualitySettings::UseLowShaders();

    // The sun casts when its type and the level's shadows both allow it.
    const LevelShadows& q = QualitySettings::shadows();
    // A distance of 0 switches the sun's shadows off, which also covers a scale of zero or less
    // without dividing by it.
    shadowDistance_ = RenderSettings::sceneScale > 0 ? q.distance / RenderSettings::sceneScale : 0.0f;
    shadowStrength_ = sun ? std::min(1.0f, sun->shadowStrength) : 0;
    // The brightest channel decides: white light at intensity 0.1 stays under the limit, and so
    // draws neither its shadows nor the clouds'.
    sunShades_ = sun && std::max({l.lightColor.r, l.lightColor.g, l.lightColor.b}) >= kFaintestShadingSun;
    bool casts = sunShades_ && q.shadows != ShadowQuality::Disable && shadowDistance_ > 0 && shadowStrength_ > 0;
    shadowType_ = casts ? sun->shadows : LightShadows::None;
    if (shadowType_ == LightShadows::Soft && q.shadows == ShadowQuality::HardOnly) shadowType_ = LightShadows::Hard;
    shadowResolution_ = q.resolution;
    lightDir_ = l.lightDirection.normalized();
}

void FrameBuilder::PlanShadow(CameraView& v, const Camera& cam) {
    // Reset before the early return, so that a camera without shadows does not inherit the
    // previous camera's casters or receiver count.
    shadowPlanned_ = false;
    shadowReceivers_ = 0;
    casters_.clear();
    // The near plane is kept above zero, and a slice with no depth gets no plan, which also
    // protects the division by f - n further down.
    float n = std::max(0.001f, cam.nearClipPlane), f = std::min(shadowDistance_, cam.farClipPlane);
    if (shadowType_ == LightShadows::None || f <= n) return;
    // The sphere round the view between the near plane and the shadow distance. Its size
    // depends on the lens alone, so the map's texels keep their size as the camera turns.
    float nearHalf2, farHalf2;  // squared half diagonals of the slice's ends
    if (cam.orthographic) {
        float h = cam.orthographicSize, w = h * cam.aspect();
        nearHalf2 = farHalf2 = w * w + h * h;
    } else {
        float th = std::tan(std::clamp(cam.fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad), tw = th * cam.aspect();
        nearHalf2 = n * n * (th * th + tw * tw);
        farHalf2 = f * f * (th * th + tw * tw);
    }
    // The point on the view axis that is equally far from the near and the far corners. With n =
    // 1, f = 11 and half diagonals squared of 0.5 and 60.5 it is 180 / 20 = 9, and both distances
    // squared come to 64.5. For a wide lens the result would lie past the far end; the clamp then
    // puts the centre on the far plane.
    float along = std::clamp((f * f + farHalf2 - n * n - nearHalf2) / (2 * (f - n)), n, f);
    // Measured to the far corners. When the clamp above has moved the centre to the far plane, the
    // near corners are closer than these and still inside.
    float radius = std::sqrt((f - along) * (f - along) + farHalf2);
    Vector3 forward = cam.transform()->forward().normalized();
    Vector3 centre = v.position + forward * along;

    Matrix4x4 lens = cam.orthographic ? Matrix4x4::Ortho(-cam.orthographicSize * cam.aspect(), cam.orthographicSize * cam.aspect(),
                                                          -cam.orthographicSize, cam.orthographicSize, n, f)
                                      : Matrix4x4::Perspective(std::clamp(cam.fieldOfView, 0.01f, 179.0f), cam.aspect(), n, f);
    // The camera's own frustum, but ending at the shadow distance. AddCaster uses it to drop
    // casters whose shadow falls outside the view.
    nearRange_ = Frustum(lens * cam.worldToCameraMatrix());

    // With the light nearly vertical, a cross product with the up axis would shrink towards zero
    // and leave no usable direction, so another axis steps in.
    Vector3 up = std::abs(lightDir_.y) > 0.99f ? Vector3::forward() : Vector3::up();
    lightX_ = Vector3::Cross(up, lightDir_).normalized();
    lightY_ = Vector3::Cross(lightDir_, lightX_);
    // Whole texels: a moving camera slides the square without the shadows' edges crawling.
    float texel = 2 * radius / static_cast<float>(shadowResolution_);
    // Rounds down to the texel grid: with a texel of 0.5 a centre at 7.3 goes to 7.0. The grid is
    // fixed in the world as long as the light's direction and the radius stay the same.
    shadowX_ = std::floor(Vector3::Dot(centre, lightX_) / texel) * texel;
    shadowY_ = std::floor(Vector3::Dot(centre, lightY_) / texel) * texel;
    // Depth along the light is not snapped, since it does not shift the texels sideways.
    shadowZ_ = Vector3::Dot(centre, lightDir_);
    shadowRadius_ = radius + texel;  // the snap moved the square by up to a texel
    // Starts at the sphere's side towards the light; AddCaster can only move it further out.
    casterNear_ = shadowZ_ - shadowRadius_;
    shadowPlanned_ = true;

    ShadowPass& s = v.shadow;
    // The settings are written now, but the pass stays off until FinishShadow gives it a
    // resolution.
    s.soft = shadowType_ == LightShadows::Soft;
    s.distance = f;
    s.strength = shadowStrength_;
    // The map keeps back faces, so lit faces are well in front of it; half a texel is for the
    // faces the sun grazes. More would lift the ground's lookups towards a car's underside, and
    // the soft filter's reach would then light what is under it.
    s.normalBias = shadowRadius_ / static_cast<float>(shadowResolution_);
}

// One opaque lit slot is enough, and the whole mesh then casts, other slots included.
bool FrameBuilder::CastsShadow(Renderer& r) const {
    if (!r.castShadows) return false;
    int slots = static_cast<int>(r.sharedMaterials().size());
    for (int s = 0; s < slots; ++s) {
        MaterialPtr mat = r.DrawnMaterial(s);
        const Shader* sh = mat ? mat->shader().get() : nullptr;
        if (sh && sh->kind() == ShaderKind::Lit && !sh->transparent() && mat->renderQueue() < RenderQueue::Transparent) return true;
    }
    return false;
}

void FrameBuilder::AddCaster(const Mesh& mesh, const Matrix4x4& model, const Bounds& box) {
    // Half the length of the box's shadow on an axis: extents (2, 1, 3) on the axis (0.6, 0.8, 0)
    // give 1.2 + 0.8 + 0 = 2.
    auto across = [&](Vector3 axis) {
        return std::abs(box.extents.x * axis.x) + std::abs(box.extents.y * axis.y) + std::abs(box.extents.z * axis.z);
    };
    // Within the map's square, and not beyond the sphere along the light...
    if (std::abs(Vector3::Dot(box.center, lightX_) - shadowX_) > shadowRadius_ + across(lightX_)) return;
    if (std::abs(Vector3::Dot(box.center, lightY_) - shadowY_) > shadowRadius_ + across(lightY_)) return;
    // Only the far side is tested along the light. A caster in front of the sphere, on the light's
    // side, can still shade the view, so it is kept and the near end is moved out to meet it.
    float z = Vector3::Dot(box.center, lightDir_), depth = across(lightDir_);
    if (z - depth > shadowZ_ + shadowRadius_) return;
    // ...and only what the light carries into the near range: the rest shadows nothing in view.
    if (!nearRange_.IntersectsSwept(box, lightDir_)) return;
    // Comes after all the rejections, so that a dropped caster cannot stretch the depth range and
    // cost the map precision.
    casterNear_ = std::min(casterNear_, z - depth);
    DrawInstance it{};
    std::memcpy(it.model, model.m, sizeof it.model);
    // The list holds a plain pointer and does not keep the mesh alive.
    casters_.push_back({&mesh, it});
}

void FrameBuilder::FinishShadow(CameraView& v) {
    ShadowPass& s = v.shadow;
    // Nothing reads the map, or nothing is in it: no pass at all.
    if (!shadowPlanned_ || shadowReceivers_ == 0 || casters_.empty()) return;
    // A resolution above 0 marks the pass as present; the early return leaves the 0 set by
    // NextView.
    s.resolution = shadowResolution_;
    // A margin of one percent of the radius keeps the nearest caster off the clip plane.
    float r = shadowRadius_, zNear = casterNear_ - 0.01f * r, zFar = shadowZ_ + r;
    Matrix4x4& m = s.viewProjection;
    m = Matrix4x4::identity();
    // Each row is one of the light's axes, scaled so that the square and the depth range both fill
    // -1..1.
    for (int c = 0; c < 3; ++c) {
        float axisX[3] = {lightX_.x, lightX_.y, lightX_.z}, axisY[3] = {lightY_.x, lightY_.y, lightY_.z};
        float axisZ[3] = {lightDir_.x, lightDir_.y, lightDir_.z};
        m(0, c) = axisX[c] / r;
        m(1, c) = axisY[c] / r;
        m(2, c) = axisZ[c] * 2 / (zFar - zNear);
    }
    m(0, 3) = -shadowX_ / r;
    m(1, 3) = -shadowY_ / r;
    // Puts zNear at -1 and zFar at 1. For a range of -30 to 10 the scale is 0.05 and the offset 60
    // / 40 - 1 = 0.5, so -30 goes to -1.5 + 0.5 = -1 and 10 to 0.5 + 0.5 = 1.
    m(2, 3) = -2 * zNear / (zFar - zNear) - 1;
    // One batch per mesh: depth needs no material.
    std::sort(casters_.begin(), casters_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Equal meshes are neighbours after the sort, so meshes A, A, B make one batch from 0 with two
    // instances and one from 2 with a single instance. The first caster always opens a batch,
    // which is why back() below is valid.
    for (size_t i = 0; i < casters_.size(); ++i) {
        if (i == 0 || casters_[i].first != casters_[i - 1].first) {
            DrawBatch b;
            b.mesh = casters_[i].first;
            b.firstInstance = i;
            s.casters.batches.push_back(b);
        }
        ++s.casters.batches.back().instanceCount;
        s.casters.instances.push_back(casters_[i].second);
    }
}

void FrameBuilder::AddSurfaces(Renderer& r, const Mesh& mesh, const Matrix4x4& model, const Bounds& box, Vector3 camPos) {
    using namespace ShaderFeature;
    // Distance to the box, not its centre: a long road under the camera is near.
    Vector3 lo = box.min(), hi = box.max();
    // The point of the box nearest to the camera: for x from 0 to 10 a camera at 13 gives 10 and
    // one at 4 gives 4. With the camera inside the box the distance is 0.
    Vector3 q(std::clamp(camPos.x, lo.x, hi.x), std::clamp(camPos.y, lo.y, hi.y), std::clamp(camPos.z, lo.z, hi.z));
    float distance = (q - camPos).sqrMagnitude();
    bool lightmapped = LightmapSettings::At(r.lightmapIndex) != nullptr;
    // Only surfaces within the shadow distance read the map.
    int shade = cloudShadows_ ? CloudShadows : 0;
    // Both sides are squared, as distance already is.
    if (shadowPlanned_ && distance < shadowDistance_ * shadowDistance_)
        shade |= Shadows | (shadowType_ == LightShadows::Soft ? SoftShadows : 0);
    int slots = static_cast<int>(r.sharedMaterials().size());
    for (int s = 0; s < slots; ++s) {
        MaterialPtr mat = r.DrawnMaterial(s);
        if (!mat || !mat->shader()) continue;
        const Shader& sh = *mat->shader();
        if (sh.kind() == ShaderKind::Sky || sh.kind() == ShaderKind::UI) continue;
        const MaterialPropertyBlock* block = r.PropertyBlockFor(s);
        Surface it;
        it.material = mat.get();
        it.mesh = &mesh;
        it.block = block;
        it.distance = distance;
        it.lightmap = lightmapped ? r.lightmapIndex : -1;
        std::memcpy(it.instance.model, model.m, sizeof it.instance.model);
        // Colour, emission and lightmap placement travel with the instance, so surfaces that
        // differ only in these can still share a batch.
        it.instance.color = block && block->Has("_Color") ? block->GetColor("_Color") : mat->GetColor("_Color");
        Color e = block && block->Has("_EmissionColor") ? block->GetColor("_EmissionColor") : mat->GetColor("_EmissionColor", Color::black());
        it.instance.emission = Color(e.r, e.g, e.b, 0);
        it.instance.lightmapScaleOffset = r.lightmapScaleOffset;

        auto tex = block ? block->GetTexture("_MainTex") : nullptr;
        int v = FeaturesOf(sh, lightmapped, tex || mat->mainTexture(), FloatOf(block, *mat, "_Glossiness"), FloatOf(block, *mat, "_Wetness"),
                           FloatOf(block, *mat, "_snowAmount"), {high_, cubeReflection_, litFeatures_, shade});
        // Counted from the final bits, as FeaturesOf drops the shadows from baked, unlit and
        // transparent surfaces. If none is left, FinishShadow skips the map.
        if (v & Shadows) ++shadowReceivers_;
        it.blockTexture = tex ? tex->id() : 0;
        it.features = v;
        // Either sign is enough: a material queued late is sorted back to front even when its
        // shader is opaque.
        if (mat->renderQueue() >= RenderQueue::Transparent || (v & Transparent)) transparent_.push_back(it);
        else opaque_.push_back(it);
    }
}

// The batch's textures and material values, from its first surface.
DrawBatch FrameBuilder::BatchOf(const Surface& s, size_t first, size_t count) {
    DrawBatch b;
    b.mesh = s.mesh;
    b.material = s.material;
    b.features = s.features;
    b.firstInstance = first;
    b.instanceCount = count;
    b.blockTexture = s.blockTexture;
    auto tex = s.block ? s.block->GetTexture("_MainTex") : nullptr;
    b.mainTexture = tex ? tex.get() : s.material->mainTexture().get();
    b.mainTextureScaleOffset = s.material->mainTextureScaleOffset();
    b.glossiness = FloatOf(s.block, *s.material, "_Glossiness");
    b.wetness = FloatOf(s.block, *s.material, "_Wetness");
    b.snowAmount = FloatOf(s.block, *s.material, "_snowAmount");
    b.lightmap = s.lightmap >= 0 ? LightmapSettings::At(s.lightmap).get() : nullptr;
    // Other surfaces leave these values at their defaults and are spared the lookups.
    if (s.features & ShaderFeature::Windscreen) {
        const Material& m = *s.material;
        auto& w = b.windscreen;
        w.rain = FloatOf(s.block, m, "_TotalAmount");
        w.snow = FloatOf(s.block, m, "_SnowAmount");
        w.wiperOpacity = FloatOf(s.block, m, "_WiperOpacity");
        w.mist = FloatOf(s.block, m, "_Fog");
        w.cleaned = FloatOf(s.block, m, "_Wiper");
        w.dirt = FloatOf(s.block, m, "_Dirt_Int");
        w.wiperFrame = FloatOf(s.block, m, "_WiperFrames");
        // Taken from the material alone, while the numbers above may be overridden by the property
        // block.
        w.flipbook = m.GetTexture("_flipbook").get();
    }
    return b;
}

void FrameBuilder::BatchOpaque(DrawList& out) {
    const auto& items = opaque_;
    order_.resize(items.size());
    // Indices are sorted in place of the surfaces, which are large to move about.
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    auto sameBatch = [](const Surface& a, const Surface& b) {
        return a.features == b.features && a.material == b.material && a.mesh == b.mesh && a.lightmap == b.lightmap &&
               a.blockTexture == b.blockTexture;
    };
    // Has to compare every field that sameBatch does, or equal surfaces could end up apart and
    // split a run. Pointers are compared merely to bring equal ones together; their order means
    // nothing.
    std::sort(order_.begin(), order_.end(), [&](uint32_t x, uint32_t y) {
        const Surface &a = items[x], &b = items[y];
        if (a.features != b.features) return a.features < b.features;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.lightmap != b.lightmap) return a.lightmap < b.lightmap;
        if (a.blockTexture != b.blockTexture) return a.blockTexture < b.blockTexture;
        return a.distance < b.distance;  // near first, so depth testing rejects what is hidden
    });
    out.instances.resize(items.size());
    // Instances are laid out in sorted order, so a batch's firstInstance is an index into both
    // order_ and this list.
    for (size_t i = 0; i < order_.size(); ++i) out.instances[i] = items[order_[i]].instance;
    // Instanced runs of equal mesh, material and lightmap; the run with the nearest member goes
    // first so that depth testing throws away hidden fragments early.
    size_t start = 0;
    // Runs one step past the end to close the last run: for A, A, B it emits (0, 2) at i = 2 and
    // (2, 1) at i = 3. An empty list never enters the loop.
    for (size_t i = 1; i <= order_.size(); ++i) {
        if (i < order_.size() && sameBatch(items[order_[start]], items[order_[i]])) continue;
        out.batches.push_back(BatchOf(items[order_[start]], start, i - start));
        start = i;
    }
    // Only the batches move; their instances stay where firstInstance points. The first instance
    // of a run is its nearest, thanks to the last key of the sort above, so it speaks for the
    // whole run.
    std::stable_sort(out.batches.begin(), out.batches.end(), [&](const DrawBatch& x, const DrawBatch& y) {
        return items[order_[x.firstInstance]].distance < items[order_[y.firstInstance]].distance;
    });
}

void FrameBuilder::BatchTransparent(DrawList& out) {
    const auto& items = transparent_;
    order_.resize(items.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](uint32_t x, uint32_t y) {
        const Surface &a = items[x], &b = items[y];
        // The queue outranks distance, so a later queue is drawn on top even where it lies further
        // away.
        if (a.material->renderQueue() != b.material->renderQueue()) return a.material->renderQueue() < b.material->renderQueue();
        return a.distance > b.distance;  // back to front
    });
    out.instances.resize(items.size());
    for (size_t i = 0; i < order_.size(); ++i) {
        out.instances[i] = items[order_[i]].instance;
        // One batch per surface: merging equal ones would break the order from back to front.
        out.batches.push_back(BatchOf(items[order_[i]], i, 1));
    }
}

void FrameBuilder::GatherBillboards(FrameDescription& f, CameraView& v, const Camera& cam) {
    Matrix4x4 camToWorld = cam.transform()->localToWorldMatrix();
    BillboardView view;
    view.cameraPosition = v.position;
    // The camera's axes in the world; normalizing removes any scale on its transform, which would
    // otherwise resize the billboards.
    view.cameraRight = camToWorld.MultiplyVector(Vector3::right()).normalized();
    view.cameraUp = camToWorld.MultiplyVector(Vector3::up()).normalized();
    sources_.clear();
    for (BillboardSource* s : BillboardSource::All()) {
        if (!s->HasBillboards() || !cam.Sees(s->BillboardLayer())) continue;
        sources_.push_back({(s->BillboardOrigin() - v.position).sqrMagnitude(), s});
    }
    // Far to near by each source's origin, so alpha-blended particles cover those behind them.
    std::sort(sources_.begin(), sources_.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [d, s] : sources_) {
        MaterialPtr mat = s->BillboardMaterial();
        BillboardBatch b;
        b.additive = AdditiveBillboards(mat.get());
        b.texture = mat ? mat->mainTexture().get() : nullptr;
        // The view is shared by all sources, so the tint is set every time, to white if need be,
        // before the source reads it.
        view.tint = mat ? mat->GetColor("_TintColor", Color::white()) : Color::white();
        // All cameras append to one vertex list, so the start is noted before the call and the
        // count taken after it: 120 vertices before and 144 after give a batch from 120 with 24.
        b.firstVertex = f.billboardVertices.size();
        b.billboards = s->AppendBillboards(view, f.billboardVertices);
        b.vertexCount = f.billboardVertices.size() - b.firstVertex;
        v.billboards.push_back(b);
    }
}

} // namespace Engine
