#pragma once
// The renderer's GL programs: the scene program in each combination of shader features it is
// asked for (compiled on first use), the sky dome's few variants, the shadow map's depth program,
// particles and the 2D layer.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/gl/GLApi.h"

namespace Engine {

struct GLProgram {
    GLuint id = 0;  // zero when it failed to build
    std::unordered_map<std::string, GLint> locations;
    GLint Loc(const char* name);
    void SetColor3(const char* name, Color c) { GL::Uniform3f(Loc(name), c.r, c.g, c.b); }
};

class GLPrograms {
public:
    GLPrograms() = default;
    GLPrograms(const GLPrograms&) = delete;
    GLPrograms& operator=(const GLPrograms&) = delete;
    ~GLPrograms();

    // Builds the programs every frame needs; false (with a log line) when one fails.
    bool Load();
    GLProgram& Scene(int features);
    GLProgram& Sky(bool stars, bool contrast);
    GLProgram& Particles(bool additive) { return additive ? particleAdditive_ : particleAlpha_; }
    GLProgram& UI() { return ui_; }
    GLProgram& Shadow();
    enum class SunRaysStep { Mask, Blur, Add };
    GLProgram& SunRays(SunRaysStep step);
    // Programs built so far, failed ones included (a warm-up is judged by it).
    int linked() const { return linked_; }

private:
    GLProgram Link(const char* vs, const char* fs, const std::string& defines);
    std::map<int, GLProgram> scene_;
    GLProgram sky_[4];
    GLProgram sunRays_[3];
    int linked_ = 0;
    GLProgram particleAdditive_, particleAlpha_, ui_, shadow_;
    bool shadowTried_ = false;  // a failed build is logged once
};

} // namespace Engine
