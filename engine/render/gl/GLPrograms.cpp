/*
 * Turns the built-in shader sources into linked GL programs and hands them out by variant. Load
 * builds the fixed ones up front, while Scene, Sky, SunRays and Shadow build theirs on first
 * request and keep them in members. A build goes through Link, which counts it, then Build, which
 * puts the version line and the variant's defines ahead of both sources. A failure is logged and
 * leaves a program with id zero. Building, looking up uniforms and destruction need the GL context
 * to be current.
 */
#include "engine/render/gl/GLPrograms.h"

#include "engine/core/Log.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLShaders.h"

namespace Engine {

using namespace GL;

namespace {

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

GLProgram Build(const char* vs, const char* fs, const std::string& defines) {
    GLProgram p;
    // GLSL wants the version line ahead of everything else, so the defines follow it, each ending
    // in its own newline.
    std::string head = "#version 330 core\n" + defines;
    std::string log;
    GLuint v = Compile(GL_VERTEX_SHADER, head + vs, log);
    // After a vertex error the fragment shader is not compiled, so log still holds the vertex
    // message.
    GLuint f = v ? Compile(GL_FRAGMENT_SHADER, head + fs, log) : 0;
    if (!v || !f) {
        if (v) DeleteShader(v);
        Debug::LogError("Shader compile failed: " + log);
        return p;
    }
    p.id = CreateProgram();
    AttachShader(p.id, v);
    AttachShader(p.id, f);
    LinkProgram(p.id);
    // An attached shader is only marked for deletion here and goes when the program does, so v and
    // f need no further tracking.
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

void Delete(GLProgram& p) {
    if (p.id) DeleteProgram(p.id);
    p.id = 0;
}

} // namespace

GLProgram GLPrograms::Link(const char* vs, const char* fs, const std::string& defines) {
    ++linked_;
    return Build(vs, fs, defines);
}

GLint GLProgram::Loc(const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    GLint l = GetUniformLocation(id, name);
    // A name the linker dropped gives -1, which is cached too; glUniform calls ignore -1, so
    // callers can set uniforms that a variant does not use.
    locations.emplace(name, l);
    return l;
}

GLPrograms::~GLPrograms() {
    for (auto& [features, p] : scene_) Delete(p);
    for (auto& p : sky_) Delete(p);
    for (auto& p : sunRays_) Delete(p);
    Delete(particleAdditive_);
    Delete(particleAlpha_);
    Delete(ui_);
    Delete(shadow_);
}

bool GLPrograms::Load() {
    particleAdditive_ = Link(kParticleVertex, kParticleFragment, "#define ADDITIVE\n");
    particleAlpha_ = Link(kParticleVertex, kParticleFragment, "");
    ui_ = Link(kUiVertex, kUiFragment, "");
    if (!Sky(false, false).id || !ui_.id || !Scene(ShaderFeature::High).id) {
        Debug::LogError("OpenGL renderer: built-in shaders failed");
        return false;
    }
    return true;
}

GLProgram& GLPrograms::Scene(int features) {
    auto it = scene_.find(features);
    if (it != scene_.end()) return it->second;
    using namespace ShaderFeature;
    std::string d;
    if (features & Unlit) d += "#define UNLIT\n";
    if (features & Transparent) d += "#define TRANSPARENT\n";
    if (features & Road) d += "#define ROAD\n";
    if (features & High) d += "#define HIGH\n";
    if (features & Lightmap) d += "#define LIGHTMAP\n";
    if (features & Glossy) d += "#define GLOSSY\n";
    if (features & CubeReflection) d += "#define REFLECTION_CUBE\n";
    if (features & Untextured) d += "#define UNTEXTURED\n";
    if (features & PointLights) d += "#define POINT_LIGHTS\n";
    if (features & Windscreen) d += "#define WINDSCREEN\n";
    if (features & Snow) d += "#define SNOW\n";
    if (features & Flash) d += "#define FLASH\n";
    if (features & Shadows) d += "#define SHADOWS\n";
    if (features & SoftShadows) d += "#define SOFT_SHADOWS\n";
    if (features & CloudShadows) d += "#define CLOUD_SHADOWS\n";
    // A program that failed is stored as well, so its features are not built again. The map never
    // moves its nodes, so references handed out earlier survive new entries. Road | High, for
    // example, compiles with ROAD and HIGH defined and the rest left out.
    return scene_.emplace(features, Link(kSceneVertex, kSceneFragment, d)).first->second;
}

GLProgram& GLPrograms::Shadow() {
    // Only a frame with a shadowing sun pays for building it.
    if (!shadowTried_) shadow_ = Link(kSceneVertex, kShadowFragment, ""), shadowTried_ = true;
    return shadow_;
}

GLProgram& GLPrograms::Sky(bool stars, bool contrast) {
    // Two bits pick the slot: stars without contrast is 1, contrast without stars 2, both 3.
    GLProgram& p = sky_[(stars ? 1 : 0) | (contrast ? 2 : 0)];
    if (p.id) return p;
    std::string d;
    if (stars) d += "#define STARS\n";
    if (contrast) d += "#define CONTRAST\n";
    p = Link(kSkyVertex, kSkyFragment, d);
    return p;
}

GLProgram& GLPrograms::SunRays(SunRaysStep step) {
    GLProgram& p = sunRays_[static_cast<int>(step)];
    if (p.id) return p;
    const char* d = step == SunRaysStep::Mask ? "#define MASK\n" : step == SunRaysStep::Blur ? "#define BLUR\n" : "";
    p = Link(kSunRaysVertex, kSunRaysFragment, d);
    return p;
}

} // namespace Engine
