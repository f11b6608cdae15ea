/*
 * Paints the sky with a single triangle that needs no vertex buffer. Draw picks the shader
 * variant, sets its uniforms and afterwards puts depth function, depth writes and culling to fixed
 * values, not to those it found. Create has to run first with the context current, since a core
 * profile draws only with a vertex array bound, even an empty one.
 */
#include "engine/render/gl/GLSkyPass.h"

namespace Engine {

using namespace GL;

GLSkyPass::~GLSkyPass() {
    if (vao_) DeleteVertexArrays(1, &vao_);
}

void GLSkyPass::Create() { GenVertexArrays(1, &vao_); }

void GLSkyPass::Draw(const CameraView& view, const SkyLook& look) {
    GLProgram& sky = programs_.Sky(look.stars > 0, look.contrast != 1);
    if (!sky.id) return;
    Disable(GL_CULL_FACE);
    UseProgram(sky.id);
    Matrix4x4 inv = view.viewProjection.inverse();
    UniformMatrix4fv(sky.Loc("uInvViewProj"), 1, GL_FALSE, inv.m);
    Uniform3f(sky.Loc("uCameraPos"), view.position.x, view.position.y, view.position.z);
    sky.SetColor3("uZenith", look.zenith);
    sky.SetColor3("uHorizon", look.horizon);
    sky.SetColor3("uGround", look.ground);
    Uniform3f(sky.Loc("uSunDir"), look.sunDirection.x, look.sunDirection.y, look.sunDirection.z);
    sky.SetColor3("uSunColor", look.sunColor);
    Uniform1i(sky.Loc("uShowSun"), look.showSun ? 1 : 0);
    sky.SetColor3("uCloudColor", look.cloudColor);
    // Coverage 0 is how hidden clouds are switched off: the shader then skips its cloud block.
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
    BindTexture(GL_TEXTURE_2D, resources_.Texture(resources_.cloudNoise()));
    DepthMask(GL_FALSE);
    // The triangle's depth equals the cleared 1.0, which GL_LESS would reject.
    DepthFunc(GL_LEQUAL);
    BindVertexArray(vao_);
    DrawArrays(GL_TRIANGLES, 0, 3);
    DepthFunc(GL_LESS);
    DepthMask(GL_TRUE);
    Enable(GL_CULL_FACE);
}

} // namespace Engine
