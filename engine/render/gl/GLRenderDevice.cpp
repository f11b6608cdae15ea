#include "engine/render/gl/GLRenderDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/gl/GLShaders.h"
#include "engine/sky/Sky.h"
#include "engine/window/Screen.h"

namespace Engine {

using namespace GL;

namespace {

enum VariantBits { kUnlit = 1, kTransparent = 2, kRoad = 4, kHigh = 8, kLightmap = 16, kGlossy = 32, kCubeReflection = 64,
                   kUntextured = 128, kPointLights = 256 };

struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint Loc(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        GLint l = GetUniformLocation(id, name);
        locations.emplace(name, l);
        return l;
    }
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
};

constexpr int kInstanceFloats = 28;  // model matrix, colour, emission, lightmap scale/offset

struct DrawItem {
    const Mesh* mesh;
    Material* material;
    const MaterialPropertyBlock* block;
    Matrix4x4 model;
    Color color, emission;
    Vector4 lightmapST;
    int lightmap;  // -1 none
    int variant;
    float distance;
    uint64_t textureKey;
};

GLuint Compile(GLenum type, const std::string& src, std::string& log) {
    GLuint s = CreateShader(type);
    const char* p = src.c_str();
    ShaderSource(s, 1, &p, nullptr);
    CompileShader(s);
    GLint ok = 0;
    GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        GetShaderInfoLog(s, sizeof buf - 1, nullptr, buf);
        log = buf;
        DeleteShader(s);
        return 0;
    }
    return s;
}

Program Link(const char* vs, const char* fs, const std::string& defines) {
    Program p;
    std::string head = "#version 330 core\n" + defines;
    std::string log;
    GLuint v = Compile(GL_VERTEX_SHADER, head + vs, log);
    GLuint f = v ? Compile(GL_FRAGMENT_SHADER, head + fs, log) : 0;
    if (!v || !f) {
        Debug::LogError("Shader compile failed: " + log);
        return p;
    }
    p.id = CreateProgram();
    AttachShader(p.id, v);
    AttachShader(p.id, f);
    LinkProgram(p.id);
    DeleteShader(v);
    DeleteShader(f);
    GLint ok = 0;
    GetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        GetProgramInfoLog(p.id, sizeof buf - 1, nullptr, buf);
        Debug::LogError(std::string("Shader link failed: ") + buf);
        DeleteProgram(p.id);
        p.id = 0;
    }
    return p;
}

void SetColor3(GLint loc, Color c) { Uniform3f(loc, c.r, c.g, c.b); }

// Frustum planes (a, b, c, d) from a view-projection matrix; a point is inside when all give >= 0.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
    auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Vector4 a, Vector4 b, float s) { return Vector4(a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s); };
    return {add(r3, r0, 1), add(r3, r0, -1), add(r3, r1, 1), add(r3, r1, -1), add(r3, r2, 1), add(r3, r2, -1)};
}

Bounds WorldBounds(const Matrix4x4& m, const Bounds& b) {
    Vector3 e = b.extents;
    Vector3 ext(std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z);
    return Bounds(m.MultiplyPoint3x4(b.center), ext * 2.0f);
}

bool BoundsVisible(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const auto& p : planes) {
        float r = b.extents.x * std::abs(p.x) + b.extents.y * std::abs(p.y) + b.extents.z * std::abs(p.z);
        if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + r < 0) return false;
    }
    return true;
}

// Tiling value noise, one octave per channel (8, 16, 32 and 64 cells across).
std::shared_ptr<Texture2D> CloudNoise() {
    const int n = 256;
    auto lattice = [](int x, int y, int period) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + static_cast<uint32_t>(period);
        h ^= h >> 16, h *= 0x7feb352du, h ^= h >> 15, h *= 0x846ca68bu, h ^= h >> 16;
        return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    };
    auto tex = Texture2D::Create(n, n, TextureFormat::RGBA32, true);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float ch[4];
            for (int o = 0; o < 4; ++o) {
                int cells = 8 << o;
                float fx = static_cast<float>(x) * cells / n, fy = static_cast<float>(y) * cells / n;
                int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                float tx = fx - ix, ty = fy - iy;
                tx = tx * tx * (3 - 2 * tx);
                ty = ty * ty * (3 - 2 * ty);
                float a = lattice(ix, iy, cells), b = lattice(ix + 1, iy, cells);
                float c = lattice(ix, iy + 1, cells), d = lattice(ix + 1, iy + 1, cells);
                ch[o] = (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
            }
            tex->SetPixel(x, y, Color(ch[0], ch[1], ch[2], ch[3]));
        }
    tex->wrapMode = TextureWrapMode::Repeat;
    tex->Apply();
    return tex;
}

} // namespace

struct GLRenderDevice::Impl {
    std::map<int, Program> scenePrograms;
    Program skyPrograms[4];  // by SkyVariant
    Program particleAdd, particleAlpha, ui;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    std::vector<uint64_t> deadMeshes, deadTextures;
    GLuint instanceVbo = 0, skyVao = 0, particleVao = 0, particleVbo = 0, uiVao = 0, uiVbo = 0, uiEbo = 0;
    size_t uiEboQuads = 0;
    std::shared_ptr<Texture2D> white, softDot, cloudNoise;
    std::vector<float> instanceData;
    std::vector<float> particleData;
    std::vector<DrawItem> opaque, transparent;
    std::vector<std::pair<size_t, size_t>> runs;
    std::string rendererName;

    Program& SceneProgram(int variant) {
        auto it = scenePrograms.find(variant);
        if (it != scenePrograms.end()) return it->second;
        std::string d;
        if (variant & kUnlit) d += "#define UNLIT\n";
        if (variant & kTransparent) d += "#define TRANSPARENT\n";
        if (variant & kRoad) d += "#define ROAD\n";
        if (variant & kHigh) d += "#define HIGH\n";
        if (variant & kLightmap) d += "#define LIGHTMAP\n";
        if (variant & kGlossy) d += "#define GLOSSY\n";
        if (variant & kCubeReflection) d += "#define REFLECTION_CUBE\n";
        if (variant & kUntextured) d += "#define UNTEXTURED\n";
        if (variant & kPointLights) d += "#define POINT_LIGHTS\n";
        Program p = Link(kSceneVertex, kSceneFragment, d);
        return scenePrograms.emplace(variant, p).first->second;
    }

    GLuint Texture(const Engine::Texture* tex) {
        if (!tex) tex = white.get();
        auto& g = textures[tex->id()];
        if (g.id && g.version == tex->version()) return g.id;
        if (!g.id) GenTextures(1, &g.id);
        g.version = tex->version();
        if (auto* cube = dynamic_cast<const Cubemap*>(tex)) {
            BindTexture(GL_TEXTURE_CUBE_MAP, g.id);
            for (int f = 0; f < 6; ++f)
                TexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, cube->width(), cube->width(), 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, cube->Face(static_cast<CubemapFace>(f)).data());
            TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
            return g.id;
        }
        auto* t2 = static_cast<const Texture2D*>(tex);
        BindTexture(GL_TEXTURE_2D, g.id);
        PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   t2->GetPixels32().data());
        bool mips = t2->mipmaps() && t2->filterMode != FilterMode::Point;
        if (mips) GenerateMipmap(GL_TEXTURE_2D);
        GLint mag = t2->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        // Blending two mip levels costs a software rasteriser dearly; only Trilinear asks for it.
        GLint min = !mips ? mag : t2->filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        GLint wrap = t2->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        return g.id;
    }

    void Bind2D(int unit, const Engine::Texture* tex) {
        ActiveTexture(GL_TEXTURE0 + unit);
        GLuint id = Texture(tex && !dynamic_cast<const Cubemap*>(tex) ? tex : nullptr);
        BindTexture(GL_TEXTURE_2D, id);
    }

    GpuMesh* MeshFor(const Mesh* m) {
        auto& g = meshes[m->id()];
        if (g.vao && g.version == m->version()) return &g;
        if (!g.vao) {
            GenVertexArrays(1, &g.vao);
            GenBuffers(1, &g.vbo);
            GenBuffers(1, &g.ebo);
        }
        g.version = m->version();
        size_t n = m->vertices.size();
        std::vector<float> v;
        v.reserve(n * 14);
        for (size_t i = 0; i < n; ++i) {
            const auto& p = m->vertices[i];
            Vector3 nn = i < m->normals.size() ? m->normals[i] : Vector3::up();
            Vector2 uv = i < m->uv.size() ? m->uv[i] : Vector2::zero();
            Vector2 uv2 = i < m->uv2.size() ? m->uv2[i] : uv;
            Color c = i < m->colors.size() ? m->colors[i] : Color::white();
            v.insert(v.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, uv2.x, uv2.y, c.r, c.g, c.b, c.a});
        }
        BindVertexArray(g.vao);
        BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        const GLsizei stride = 14 * sizeof(float);
        const int sizes[5] = {3, 3, 2, 2, 4};
        size_t off = 0;
        for (int a = 0; a < 5; ++a) {
            EnableVertexAttribArray(a);
            VertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off * sizeof(float)));
            off += sizes[a];
        }
        BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->triangles.size() * sizeof(uint32_t)),
                   m->triangles.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(m->triangles.size());
        BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        for (int a = 5; a < 12; ++a) {
            EnableVertexAttribArray(a);
            VertexAttribDivisor(a, 1);
        }
        BindVertexArray(0);
        return &g;
    }

    void FreeDead() {
        for (uint64_t id : deadMeshes) {
            auto it = meshes.find(id);
            if (it == meshes.end()) continue;
            DeleteVertexArrays(1, &it->second.vao);
            DeleteBuffers(1, &it->second.vbo);
            DeleteBuffers(1, &it->second.ebo);
            meshes.erase(it);
        }
        for (uint64_t id : deadTextures) {
            auto it = textures.find(id);
            if (it == textures.end()) continue;
            DeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
        deadMeshes.clear();
        deadTextures.clear();
    }

    Program& SkyProgram(int variant) {
        Program& p = skyPrograms[variant];
        if (p.id) return p;
        std::string d;
        if (variant & 1) d += "#define STARS\n";
        if (variant & 2) d += "#define CONTRAST\n";
        p = Link(kSkyVertex, kSkyFragment, d);
        return p;
    }

    void DrawSky(const Camera& cam, const SkyLook& look) {
        Program& sky = SkyProgram((look.stars > 0 ? 1 : 0) | (look.contrast != 1 ? 2 : 0));
        if (!sky.id) return;
        UseProgram(sky.id);
        Matrix4x4 inv = cam.viewProjectionMatrix().inverse();
        UniformMatrix4fv(sky.Loc("uInvViewProj"), 1, GL_FALSE, inv.m);
        Vector3 cp = cam.transform()->position();
        Uniform3f(sky.Loc("uCameraPos"), cp.x, cp.y, cp.z);
        SetColor3(sky.Loc("uZenith"), look.zenith);
        SetColor3(sky.Loc("uHorizon"), look.horizon);
        SetColor3(sky.Loc("uGround"), look.ground);
        Uniform3f(sky.Loc("uSunDir"), look.sunDirection.x, look.sunDirection.y, look.sunDirection.z);
        SetColor3(sky.Loc("uSunColor"), look.sunColor);
        Uniform1i(sky.Loc("uShowSun"), look.showSun ? 1 : 0);
        SetColor3(sky.Loc("uCloudColor"), look.cloudColor);
        Uniform1f(sky.Loc("uCoverage"), look.showClouds ? look.cloudCoverage : 0.0f);
        Uniform1f(sky.Loc("uOpacity"), look.cloudOpacity);
        Uniform2f(sky.Loc("uCloudOffset"), look.cloudOffset.x, look.cloudOffset.y);
        Uniform1f(sky.Loc("uStars"), look.stars);
        Uniform1f(sky.Loc("uContrast"), look.contrast);
        // Fewer octaves at low cloud quality: softer, blotchier clouds.
        if (look.quality <= 0) Uniform4f(sky.Loc("uOctaves"), 0.667f, 0.333f, 0, 0);
        else if (look.quality == 1) Uniform4f(sky.Loc("uOctaves"), 0.571f, 0.286f, 0.143f, 0);
        else Uniform4f(sky.Loc("uOctaves"), 0.533f, 0.267f, 0.133f, 0.067f);
        Uniform1i(sky.Loc("uNoise"), 0);
        ActiveTexture(GL_TEXTURE0);
        BindTexture(GL_TEXTURE_2D, Texture(cloudNoise.get()));
        DepthMask(GL_FALSE);
        DepthFunc(GL_LEQUAL);
        BindVertexArray(skyVao);
        DrawArrays(GL_TRIANGLES, 0, 3);
        DepthFunc(GL_LESS);
        DepthMask(GL_TRUE);
    }
};

GLRenderDevice::GLRenderDevice() : impl_(std::make_unique<Impl>()) {}

GLRenderDevice::~GLRenderDevice() {
    // The context may already be gone when the process ends; the window releases us while it is current.
    auto& I = *impl_;
    for (auto& [v, p] : I.scenePrograms)
        if (p.id) DeleteProgram(p.id);
    for (auto& p : I.skyPrograms)
        if (p.id) DeleteProgram(p.id);
    for (auto& [id, m] : I.meshes) {
        DeleteVertexArrays(1, &m.vao);
        DeleteBuffers(1, &m.vbo);
        DeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : I.textures) DeleteTextures(1, &t.id);
}

std::unique_ptr<GLRenderDevice> GLRenderDevice::Create(GL::ProcLoader loader) {
    const char* missing = nullptr;
    if (!GL::Load(loader, &missing)) {
        Debug::LogError(std::string("OpenGL 3.3 is not available (missing ") + (missing ? missing : "?") + ")");
        return nullptr;
    }
    std::unique_ptr<GLRenderDevice> d(new GLRenderDevice());
    auto& I = *d->impl_;
    const char* renderer = reinterpret_cast<const char*>(GetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    I.rendererName = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");

    I.particleAdd = Link(kParticleVertex, kParticleFragment, "#define ADDITIVE\n");
    I.particleAlpha = Link(kParticleVertex, kParticleFragment, "");
    I.ui = Link(kUiVertex, kUiFragment, "");
    if (!I.SkyProgram(0).id || !I.ui.id || !I.SceneProgram(kHigh).id) {
        Debug::LogError("OpenGL renderer: built-in shaders failed");
        return nullptr;
    }
    GenBuffers(1, &I.instanceVbo);
    GenVertexArrays(1, &I.skyVao);
    GenVertexArrays(1, &I.particleVao);
    GenBuffers(1, &I.particleVbo);
    BindVertexArray(I.particleVao);
    BindBuffer(GL_ARRAY_BUFFER, I.particleVbo);
    for (int a = 0; a < 3; ++a) EnableVertexAttribArray(a);
    VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 9 * sizeof(float), nullptr);
    VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(5 * sizeof(float)));
    GenVertexArrays(1, &I.uiVao);
    GenBuffers(1, &I.uiVbo);
    GenBuffers(1, &I.uiEbo);
    BindVertexArray(I.uiVao);
    BindBuffer(GL_ARRAY_BUFFER, I.uiVbo);
    for (int a = 0; a < 3; ++a) EnableVertexAttribArray(a);
    VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
    VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, I.uiEbo);
    BindVertexArray(0);

    I.white = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    I.white->Fill(Color::white());
    I.white->Apply();
    I.softDot = Texture2D::Create(32, 32, TextureFormat::RGBA32, true);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = (x - 15.5f) / 16, dy = (y - 15.5f) / 16;
            float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            I.softDot->SetPixel(x, y, Color(1, 1, 1, a * a));
        }
    I.softDot->wrapMode = TextureWrapMode::Clamp;
    I.softDot->Apply();
    I.cloudNoise = CloudNoise();
    return d;
}

std::string GLRenderDevice::name() const { return "OpenGL (" + impl_->rendererName + ")"; }

void GLRenderDevice::ReleaseTexture(uint64_t id) { impl_->deadTextures.push_back(id); }
void GLRenderDevice::ReleaseMesh(uint64_t id) { impl_->deadMeshes.push_back(id); }
void GLRenderDevice::ReleaseUnused() { impl_->FreeDead(); }
void GLRenderDevice::Finish() { GL::Finish(); }

void GLRenderDevice::RenderScene(RenderStats& stats) {
    auto& I = *impl_;
    I.FreeDead();
    stats.drawCalls = stats.triangles = stats.camerasDrawn = stats.renderersDrawn = stats.particlesDrawn = 0;
    int W = Screen::width(), H = Screen::height();
    Disable(GL_SCISSOR_TEST);
    Viewport(0, 0, W, H);
    ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DepthMask(GL_TRUE);
    ClearColor(0, 0, 0, 1);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    SkyLook look = Sky::CurrentLook();
    Color ambient = RenderSettings::EffectiveAmbient();
    Light* sun = RenderSettings::sun && RenderSettings::sun->IsAlive() && RenderSettings::sun->isActiveAndEnabled() &&
                         RenderSettings::sun->intensity > 0 ? RenderSettings::sun : nullptr;
    std::vector<Light*> points;
    for (Light* l : Light::All()) {
        if (l->type == LightType::Directional && !sun) sun = l;
        if (l->type == LightType::Point) points.push_back(l);
    }
    Vector3 lightDir = sun ? sun->transform()->forward() : Vector3(0, -1, 0);
    Color lightColor = sun ? sun->color * sun->intensity : Color::black();
    bool high = !QualitySettings::UseLowShaders();
    float fogDensity = RenderSettings::fog ? std::max(0.0f, RenderSettings::fogDensity) : 0.0f;
    bool reflCube = RenderSettings::defaultReflectionMode == DefaultReflectionMode::Custom && RenderSettings::customReflection;

    Enable(GL_DEPTH_TEST);
    DepthFunc(GL_LESS);
    Enable(GL_CULL_FACE);
    CullFace(GL_BACK);
    FrontFace(GL_CW);

    for (Renderer* r : Renderer::All()) r->isVisibleFlag = false;
    for (Camera* cam : Camera::allCameras()) {
        ++stats.camerasDrawn;
        Rect pr = cam->pixelRect();
        if (pr.width < 1 || pr.height < 1) continue;
        GLint px = static_cast<GLint>(pr.x), py = static_cast<GLint>(pr.y);
        GLsizei pw = static_cast<GLsizei>(pr.width), ph = static_cast<GLsizei>(pr.height);
        Viewport(px, py, pw, ph);
        Enable(GL_SCISSOR_TEST);
        Scissor(px, py, pw, ph);
        DepthMask(GL_TRUE);
        switch (cam->clearFlags) {
        case CameraClearFlags::Skybox:
            Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            ClearColor(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, cam->backgroundColor.a);
            Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
        }
        Matrix4x4 vp = cam->viewProjectionMatrix();
        auto planes = FrustumPlanes(vp);
        Vector3 camPos = cam->transform()->position();

        // Nearest point lights first; the shader takes four.
        std::sort(points.begin(), points.end(), [&](Light* a, Light* b) {
            return (a->transform()->position() - camPos).sqrMagnitude() < (b->transform()->position() - camPos).sqrMagnitude();
        });

        I.opaque.clear();
        I.transparent.clear();
        for (Renderer* r : Renderer::All()) {
            Renderer* mr = r;
            if (!mr->IsAlive() || !mr->isActiveAndEnabled() || !cam->Sees(mr->layer())) continue;
            MeshPtr mesh;
            Matrix4x4 model;
            if (!mr->DrawData(mesh, model) || !mesh) continue;
            Bounds b = WorldBounds(model, mesh->bounds());
            if (!BoundsVisible(planes, b)) continue;
            mr->isVisibleFlag = true;
            ++stats.renderersDrawn;
            int slots = static_cast<int>(mr->sharedMaterials().size());
            for (int s = 0; s < slots; ++s) {
                MaterialPtr mat = mr->DrawnMaterial(s);
                if (!mat || !mat->shader()) continue;
                const Shader& sh = *mat->shader();
                if (sh.kind() == ShaderKind::Sky || sh.kind() == ShaderKind::UI) continue;
                const MaterialPropertyBlock* block = mr->PropertyBlockFor(s);
                DrawItem it;
                it.mesh = mesh.get();
                it.material = mat.get();
                it.block = block;
                it.model = model;
                it.color = block && block->Has("_Color") ? block->GetColor("_Color") : mat->GetColor("_Color");
                it.emission = block && block->Has("_EmissionColor") ? block->GetColor("_EmissionColor")
                                                                     : mat->GetColor("_EmissionColor", Color::black());
                bool lm = LightmapSettings::At(mr->lightmapIndex) != nullptr;
                it.lightmap = lm ? mr->lightmapIndex : -1;
                it.lightmapST = mr->lightmapScaleOffset;
                int v = 0;
                if (sh.kind() == ShaderKind::Unlit) v |= kUnlit;
                if (sh.transparent() || sh.kind() == ShaderKind::Transparent) v |= kTransparent;
                if (sh.road()) v |= kRoad;
                if (high && sh.quality() == ShaderQuality::High) v |= kHigh;
                if (lm) v |= kLightmap;
                if ((v & kHigh) && !(v & kUnlit)) {
                    // Matte surfaces skip the highlight and reflection code altogether.
                    float gloss = block && block->Has("_Glossiness") ? block->GetFloat("_Glossiness") : mat->GetFloat("_Glossiness", 0);
                    if (sh.road()) {
                        float wet = block && block->Has("_Wetness") ? block->GetFloat("_Wetness") : mat->GetFloat("_Wetness", 0);
                        gloss = std::max(gloss, std::clamp(wet, 0.0f, 1.0f) * 0.9f);
                    }
                    if (gloss > 0) v |= kGlossy | (reflCube ? kCubeReflection : 0);
                }
                if (!(v & kUnlit) && !points.empty()) v |= kPointLights;
                auto tex = block ? block->GetTexture("_MainTex") : nullptr;
                it.textureKey = tex ? tex->id() : 0;
                if (!tex && !mat->mainTexture()) v |= kUntextured;
                it.variant = v;
                // Distance to the box, not its centre: a long road under the camera is near.
                Vector3 lo = b.min(), hi = b.max();
                Vector3 q(std::clamp(camPos.x, lo.x, hi.x), std::clamp(camPos.y, lo.y, hi.y), std::clamp(camPos.z, lo.z, hi.z));
                it.distance = (q - camPos).sqrMagnitude();
                if (mat->renderQueue() >= RenderQueue::Transparent || (v & kTransparent)) I.transparent.push_back(it);
                else I.opaque.push_back(it);
            }
        }
        std::sort(I.opaque.begin(), I.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.variant != b.variant) return a.variant < b.variant;
            if (a.material != b.material) return a.material < b.material;
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            if (a.lightmap != b.lightmap) return a.lightmap < b.lightmap;
            if (a.textureKey != b.textureKey) return a.textureKey < b.textureKey;
            return a.distance < b.distance;  // near first, so depth testing rejects what is hidden
        });
        std::sort(I.transparent.begin(), I.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.material->renderQueue() != b.material->renderQueue()) return a.material->renderQueue() < b.material->renderQueue();
            return a.distance > b.distance;
        });

        auto fillInstances = [&](const std::vector<DrawItem>& items) {
            I.instanceData.resize(items.size() * kInstanceFloats);
            float* o = I.instanceData.data();
            for (const auto& it : items) {
                std::memcpy(o, it.model.m, 16 * sizeof(float));
                o[16] = it.color.r, o[17] = it.color.g, o[18] = it.color.b, o[19] = it.color.a;
                o[20] = it.emission.r, o[21] = it.emission.g, o[22] = it.emission.b, o[23] = 0;
                o[24] = it.lightmapST.x, o[25] = it.lightmapST.y, o[26] = it.lightmapST.z, o[27] = it.lightmapST.w;
                o += kInstanceFloats;
            }
            BindBuffer(GL_ARRAY_BUFFER, I.instanceVbo);
            BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(I.instanceData.size() * sizeof(float)), I.instanceData.data(),
                       GL_STREAM_DRAW);
        };

        int boundVariant = -1;
        const Material* boundMaterial = nullptr;
        auto setupProgram = [&](int variant) -> Program& {
            Program& p = I.SceneProgram(variant);
            if (boundVariant == variant) return p;
            boundVariant = variant;
            boundMaterial = nullptr;
            UseProgram(p.id);
            UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, vp.m);
            Uniform3f(p.Loc("uCameraPos"), camPos.x, camPos.y, camPos.z);
            Uniform3f(p.Loc("uLightDir"), lightDir.x, lightDir.y, lightDir.z);
            SetColor3(p.Loc("uLightColor"), lightColor);
            SetColor3(p.Loc("uAmbient"), ambient);
            int n = std::min<int>(4, static_cast<int>(points.size()));
            Uniform1i(p.Loc("uPointCount"), n);
            float pos[16] = {}, col[12] = {};
            for (int i = 0; i < n; ++i) {
                Vector3 lp = points[i]->transform()->position();
                pos[i * 4] = lp.x, pos[i * 4 + 1] = lp.y, pos[i * 4 + 2] = lp.z, pos[i * 4 + 3] = points[i]->range;
                Color c = points[i]->color * points[i]->intensity;
                col[i * 3] = c.r, col[i * 3 + 1] = c.g, col[i * 3 + 2] = c.b;
            }
            if (n > 0) {
                Uniform4fv(p.Loc("uPointPos"), n, pos);
                Uniform3fv(p.Loc("uPointColor"), n, col);
            }
            Uniform1f(p.Loc("uFogDensity"), fogDensity);
            Uniform1i(p.Loc("uFogSquared"), RenderSettings::fogMode == FogMode::ExponentialSquared ? 1 : 0);
            SetColor3(p.Loc("uFogColor"), RenderSettings::fogColor);
            Uniform1f(p.Loc("uReflectionIntensity"), RenderSettings::reflectionIntensity);
            SetColor3(p.Loc("uSkyZenith"), look.zenith);
            SetColor3(p.Loc("uSkyHorizon"), look.horizon);
            Uniform1i(p.Loc("uMainTex"), 0);
            Uniform1i(p.Loc("uLightmap"), 1);
            Uniform1i(p.Loc("uReflection"), 2);
            if (reflCube) {
                ActiveTexture(GL_TEXTURE2);
                BindTexture(GL_TEXTURE_CUBE_MAP, I.Texture(RenderSettings::customReflection.get()));
            }
            return p;
        };

        auto drawRun = [&](const std::vector<DrawItem>& items, size_t first, size_t count) {
            const DrawItem& it = items[first];
            Program& p = setupProgram(it.variant);
            if (boundMaterial != it.material || it.textureKey) {
                boundMaterial = it.textureKey ? nullptr : it.material;
                auto tex = it.block ? it.block->GetTexture("_MainTex") : nullptr;
                if (!tex) tex = it.material->mainTexture();
                I.Bind2D(0, tex.get());
                Vector4 st = it.material->mainTextureScaleOffset();
                Uniform4f(p.Loc("uMainTexST"), st.x, st.y, st.z, st.w);
                float gloss = it.block && it.block->Has("_Glossiness") ? it.block->GetFloat("_Glossiness")
                                                                      : it.material->GetFloat("_Glossiness", 0);
                Uniform1f(p.Loc("uGlossiness"), gloss);
                float wet = it.block && it.block->Has("_Wetness") ? it.block->GetFloat("_Wetness") : it.material->GetFloat("_Wetness", 0);
                Uniform1f(p.Loc("uWetness"), wet);
            }
            if (it.lightmap >= 0) I.Bind2D(1, LightmapSettings::At(it.lightmap).get());
            GpuMesh* gm = I.MeshFor(it.mesh);
            BindVertexArray(gm->vao);
            BindBuffer(GL_ARRAY_BUFFER, I.instanceVbo);
            const GLsizei stride = kInstanceFloats * sizeof(float);
            for (int a = 0; a < 7; ++a)
                VertexAttribPointer(5 + a, 4, GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<void*>((first * kInstanceFloats + a * 4) * sizeof(float)));
            DrawElementsInstanced(GL_TRIANGLES, gm->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
            ++stats.drawCalls;
            stats.triangles += gm->indexCount / 3 * static_cast<int>(count);
        };

        // Opaque: instanced runs of equal mesh, material and lightmap, the run with the nearest
        // member first so that depth testing throws away hidden fragments early.
        Disable(GL_BLEND);
        if (!I.opaque.empty()) {
            fillInstances(I.opaque);
            I.runs.clear();
            size_t start = 0;
            for (size_t i = 1; i <= I.opaque.size(); ++i) {
                const auto& a = I.opaque[start];
                if (i < I.opaque.size()) {
                    const auto& b = I.opaque[i];
                    if (a.variant == b.variant && a.material == b.material && a.mesh == b.mesh && a.lightmap == b.lightmap &&
                        a.textureKey == b.textureKey)
                        continue;
                }
                I.runs.push_back({start, i - start});
                start = i;
            }
            std::stable_sort(I.runs.begin(), I.runs.end(), [&](const auto& x, const auto& y) {
                return I.opaque[x.first].distance < I.opaque[y.first].distance;
            });
            for (const auto& [first, count] : I.runs) drawRun(I.opaque, first, count);
        }

        if (cam->clearFlags == CameraClearFlags::Skybox) {
            Disable(GL_CULL_FACE);
            I.DrawSky(*cam, look);
            Enable(GL_CULL_FACE);
            boundVariant = -1;
        }

        // Transparent: back to front, one draw each.
        if (!I.transparent.empty()) {
            Enable(GL_BLEND);
            BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            DepthMask(GL_FALSE);
            Disable(GL_CULL_FACE);
            fillInstances(I.transparent);
            for (size_t i = 0; i < I.transparent.size(); ++i) drawRun(I.transparent, i, 1);
            Enable(GL_CULL_FACE);
            DepthMask(GL_TRUE);
        }

        // Particles: camera-facing quads built here, systems far to near.
        Matrix4x4 camToWorld = cam->transform()->localToWorldMatrix();
        Vector3 camRight = camToWorld.MultiplyVector(Vector3::right()).normalized();
        Vector3 camUp = camToWorld.MultiplyVector(Vector3::up()).normalized();
        std::vector<std::pair<float, ParticleSystem*>> systems;
        for (ParticleSystem* ps : ParticleSystem::All()) {
            if (!ps->IsAlive() || !ps->isActiveAndEnabled() || !ps->renderer.enabled || ps->particleCount() == 0) continue;
            if (!cam->Sees(ps->gameObject()->layer())) continue;
            systems.push_back({(ps->transform()->position() - camPos).sqrMagnitude(), ps});
        }
        std::sort(systems.begin(), systems.end(), [](auto& a, auto& b) { return a.first > b.first; });
        if (!systems.empty()) {
            Enable(GL_BLEND);
            DepthMask(GL_FALSE);
            Disable(GL_CULL_FACE);
            BindVertexArray(I.particleVao);
            for (auto& [d, ps] : systems) {
                MaterialPtr mat = ps->renderer.material;
                bool additive = !mat || !mat->shader() || mat->shader()->kind() != ShaderKind::ParticleAlpha;
                Program& p = additive ? I.particleAdd : I.particleAlpha;
                if (!p.id) continue;
                UseProgram(p.id);
                boundVariant = -1;
                UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, vp.m);
                Uniform3f(p.Loc("uCameraPos"), camPos.x, camPos.y, camPos.z);
                Uniform1f(p.Loc("uFogDensity"), fogDensity);
                SetColor3(p.Loc("uFogColor"), RenderSettings::fogColor);
                Uniform1i(p.Loc("uMainTex"), 0);
                auto tex = mat ? mat->mainTexture() : nullptr;
                I.Bind2D(0, tex ? tex.get() : I.softDot.get());
                if (additive) BlendFunc(GL_ONE, GL_ONE);
                else BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                Color tint = mat ? mat->GetColor("_TintColor", Color::white()) : Color::white();
                bool stretch = ps->renderer.renderMode == ParticleSystemRenderMode::Stretch;
                auto& out = I.particleData;
                out.clear();
                out.reserve(ps->particles().size() * 54);
                for (const Particle& pt : ps->particles()) {
                    Vector3 c = ps->WorldPosition(pt);
                    Color col = pt.startColor * tint;
                    float hs = pt.startSize * 0.5f;
                    Vector3 a0, a1, a2, a3;
                    if (stretch) {
                        Vector3 vel = ps->main.simulationSpace == ParticleSystemSimulationSpace::World
                                          ? pt.velocity
                                          : ps->transform()->TransformDirection(pt.velocity);
                        float speed = vel.magnitude();
                        Vector3 axis = speed > 1e-4f ? vel / speed : camUp;
                        float len = pt.startSize * ps->renderer.lengthScale + speed * ps->renderer.velocityScale;
                        Vector3 side = Vector3::Cross(axis, (c - camPos)).normalized() * hs;
                        Vector3 tail = c - axis * len;
                        a0 = tail - side, a1 = tail + side, a2 = c + side, a3 = c - side;
                    } else {
                        Vector3 r = camRight * hs, u = camUp * hs;
                        a0 = c - r - u, a1 = c + r - u, a2 = c + r + u, a3 = c - r + u;
                    }
                    auto put = [&](Vector3 p3, float u, float v) {
                        out.insert(out.end(), {p3.x, p3.y, p3.z, u, v, col.r, col.g, col.b, col.a});
                    };
                    put(a0, 0, 0), put(a1, 1, 0), put(a2, 1, 1);
                    put(a0, 0, 0), put(a2, 1, 1), put(a3, 0, 1);
                }
                BindBuffer(GL_ARRAY_BUFFER, I.particleVbo);
                BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(out.size() * sizeof(float)), out.data(), GL_STREAM_DRAW);
                DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(out.size() / 9));
                ++stats.drawCalls;
                stats.particlesDrawn += ps->particleCount();
            }
            DepthMask(GL_TRUE);
            Enable(GL_CULL_FACE);
            Disable(GL_BLEND);
        }
    }
    BindVertexArray(0);
    Disable(GL_SCISSOR_TEST);
}

void GLRenderDevice::Render2D(RenderStats& stats) {
    auto& I = *impl_;
    const auto& verts = SpriteBatch::Vertices();
    stats.quads2D = static_cast<int>(verts.size() / 4);
    if (verts.empty() || !I.ui.id) {
        SpriteBatch::Clear();
        return;
    }
    int W = Screen::width(), H = Screen::height();
    Viewport(0, 0, W, H);
    Disable(GL_DEPTH_TEST);
    Disable(GL_CULL_FACE);
    Enable(GL_BLEND);
    BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    UseProgram(I.ui.id);
    Uniform2f(I.ui.Loc("uScreen"), static_cast<float>(W), static_cast<float>(H));
    BindVertexArray(I.uiVao);
    BindBuffer(GL_ARRAY_BUFFER, I.uiVbo);
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(SpriteVertex)), verts.data(), GL_STREAM_DRAW);
    size_t quads = verts.size() / 4;
    if (quads > I.uiEboQuads) {
        std::vector<uint32_t> idx;
        idx.reserve(quads * 6);
        for (uint32_t q = 0; q < quads; ++q) idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        BindBuffer(GL_ELEMENT_ARRAY_BUFFER, I.uiEbo);
        BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        I.uiEboQuads = quads;
    }
    Uniform1i(I.ui.Loc("uMainTex"), 0);
    for (const auto& run : SpriteBatch::Runs()) {
        if (run.clipped) {
            Enable(GL_SCISSOR_TEST);
            Scissor(static_cast<GLint>(run.clip.x), static_cast<GLint>(H - run.clip.y - run.clip.height),
                    static_cast<GLsizei>(std::max(0.0f, run.clip.width)), static_cast<GLsizei>(std::max(0.0f, run.clip.height)));
        } else {
            Disable(GL_SCISSOR_TEST);
        }
        I.Bind2D(0, run.texture.get());
        Uniform1i(I.ui.Loc("uAlphaOnly"), run.alphaTexture ? 1 : 0);
        DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.vertexCount / 4 * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(run.firstVertex / 4 * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
    Disable(GL_SCISSOR_TEST);
    Disable(GL_BLEND);
    Enable(GL_DEPTH_TEST);
    BindVertexArray(0);
    SpriteBatch::Clear();
}

bool GLRenderDevice::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    width = Screen::width();
    height = Screen::height();
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    Finish();
    GL::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (GetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) std::memcpy(rgba.data() + y * row, raw.data() + (height - 1 - y) * row, row);
    return true;
}

} // namespace Engine
