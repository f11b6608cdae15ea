#pragma once
// GPU copies of meshes and textures, refreshed when their version moves on and freed once the
// engine object is gone; the per-instance buffer every mesh's vertex array reads; and the
// renderer's own textures (plain white, the particles' soft dot, the sky's cloud noise).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GLApi.h"

namespace Engine {

class Mesh;
struct RenderStats;

// An empty 2D texture a pass renders into, clamped at its edges; bound on return.
GLuint MakeTargetTexture(GLint internal, int w, int h, GLenum format, GLenum type, GLint filter);

struct GLMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    GLsizei indexCount = 0;
};

class GLResources {
public:
    GLResources() = default;
    GLResources(const GLResources&) = delete;
    GLResources& operator=(const GLResources&) = delete;
    ~GLResources();

    void Create();
    // The GL name of a texture, uploaded if needed; null gives plain white.
    GLuint Texture(const Engine::Texture* tex);
    // Binds a 2D texture (plain white for null or a cube map) to a unit.
    void Bind2D(int unit, const Engine::Texture* tex);
    const GLMesh& Mesh(const Engine::Mesh& m);
    GLuint instanceBuffer() const { return instanceVbo_; }
    // Draws `count` instances of the mesh from the instance buffer's `first` on, with the
    // program in use; counts the call and its triangles.
    void DrawInstanced(const Engine::Mesh& m, size_t first, size_t count, RenderStats& stats);
    const Texture2D* softDot() const { return softDot_.get(); }
    const Texture2D* cloudNoise() const { return cloudNoise_.get(); }

    // Engine objects going away; their GL copies go at the next FreeDead.
    void ReleaseMesh(uint64_t id) { deadMeshes_.push_back(id); }
    void ReleaseTexture(uint64_t id) { deadTextures_.push_back(id); }
    void FreeDead();

private:
    struct GpuTexture {
        GLuint id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<uint64_t, GLMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::vector<uint64_t> deadMeshes_, deadTextures_;
    GLuint instanceVbo_ = 0;
    std::shared_ptr<Texture2D> white_, softDot_, cloudNoise_;
};

} // namespace Engine
