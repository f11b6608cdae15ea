/*
 * Keeps a GL copy of each texture and mesh that gets drawn, keyed by the engine object's id.
 * Texture and Mesh look the copy up, upload it when it is new or its version differs, and return
 * it; Bind2D and DrawInstanced build on them. ReleaseMesh and ReleaseTexture only queue ids, which
 * FreeDead later turns into GL deletes. The meshes share one instance buffer, which Create must
 * make before the first draw and whose contents the caller uploads before DrawInstanced.
 */
#include "engine/render/gl/GLResources.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace Engine {

using namespace GL;

namespace {

// Tiling value noise, one octave per channel (8, 16, 32 and 64 cells across).
std::shared_ptr<Texture2D> CloudNoise() {
    const int n = 256;
    // Wrapping the cell makes the noise tile: in the octave with 8 cells, x = 255 falls in cell 7,
    // and its right neighbour, cell 8, wraps to 0. Adding the period before the second remainder
    // keeps negative input in range.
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
                // Easing with zero slope at both ends keeps the cell borders from showing as
                // creases.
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

GLResources::~GLResources() {
    for (auto& [id, m] : meshes_) {
        DeleteVertexArrays(1, &m.vao);
        DeleteBuffers(1, &m.vbo);
        DeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) DeleteTextures(1, &t.id);
    if (instanceVbo_) DeleteBuffers(1, &instanceVbo_);
}

void GLResources::Create() {
    GenBuffers(1, &instanceVbo_);
    white_ = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    white_->Fill(Color::white());
    white_->Apply();
    softDot_ = Texture2D::Create(32, 32, TextureFormat::RGBA32, true);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The centre lies between texels 15 and 16. Alpha is the squared linear falloff: about
            // 0.91 in the middle four texels, 0.28 at x = 8, y = 15, and 0 from 16 texels out.
            float dx = (x - 15.5f) / 16, dy = (y - 15.5f) / 16;
            float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            softDot_->SetPixel(x, y, Color(1, 1, 1, a * a));
        }
    softDot_->wrapMode = TextureWrapMode::Clamp;
    softDot_->Apply();
    cloudNoise_ = CloudNoise();
}

GLuint GLResources::Texture(const Engine::Texture* tex) {
    if (!tex) tex = white_.get();
    auto& g = textures_[tex->id()];
    // An up-to-date copy is returned without being bound, while an upload binds it to the active
    // unit, so callers bind the result themselves.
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
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2->GetPixels32().data());
    // Point filtering takes no mip levels, so min below becomes GL_NEAREST as well. Filter and
    // wrap modes are read only during an upload.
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

void GLResources::Bind2D(int unit, const Engine::Texture* tex) {
    // The unit is made active first because Texture may bind while uploading, which would
    // otherwise disturb whichever unit was active before.
    ActiveTexture(GL_TEXTURE0 + unit);
    // A cube map's name cannot be bound to the 2D target, hence the swap for white.
    GLuint id = Texture(tex && !dynamic_cast<const Cubemap*>(tex) ? tex : nullptr);
    BindTexture(GL_TEXTURE_2D, id);
}

// The reference points into meshes_ and holds until FreeDead erases the entry; growth of the map
// does not move it.
const GLMesh& GLResources::Mesh(const Engine::Mesh& m) {
    auto& g = meshes_[m.id()];
    if (g.vao && g.version == m.version()) return g;
    if (!g.vao) {
        GenVertexArrays(1, &g.vao);
        GenBuffers(1, &g.vbo);
        GenBuffers(1, &g.ebo);
    }
    g.version = m.version();
    size_t n = m.vertices.size();
    std::vector<float> v;
    v.reserve(n * 14);
    for (size_t i = 0; i < n; ++i) {
        const auto& p = m.vertices[i];
        // A mesh may lack any stream but positions, or have short ones: the gaps get an up normal,
        // zero uv and white, and uv2 falls back to uv.
        Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3::up();
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2::zero();
        Vector2 uv2 = i < m.uv2.size() ? m.uv2[i] : uv;
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        v.insert(v.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, uv2.x, uv2.y, c.r, c.g, c.b, c.a});
    }
    BindVertexArray(g.vao);
    BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    // Fourteen floats make a 56-byte vertex, with the attributes starting at bytes 0, 12, 24, 32
    // and 40. Sizes and order have to match the insert above.
    const GLsizei stride = 14 * sizeof(float);
    const int sizes[5] = {3, 3, 2, 2, 4};
    size_t off = 0;
    for (int a = 0; a < 5; ++a) {
        EnableVertexAttribArray(a);
        VertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off * sizeof(float)));
        off += sizes[a];
    }
    // The element buffer binding belongs to the vertex array, so this must come while g.vao is
    // bound.
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.triangles.size() * sizeof(uint32_t)), m.triangles.data(),
               GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(m.triangles.size());
    // Attributes 5 to 11 are per instance; the scene pass points them into the instance buffer.
    BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (int a = 5; a < 12; ++a) {
        EnableVertexAttribArray(a);
        VertexAttribDivisor(a, 1);
    }
    BindVertexArray(0);
    return g;
}

void GLResources::DrawInstanced(const Engine::Mesh& m, size_t first, size_t count, RenderStats& stats) {
    // This lookup comes before the bind because an upload leaves no vertex array bound.
    const GLMesh& gm = Mesh(m);
    BindVertexArray(gm.vao);
    BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const GLsizei stride = sizeof(DrawInstance);
    // GL 3.3 has no base instance for draws, so the pointers move instead: the seven vec4
    // attributes start `first` whole instances into the buffer. They stay in the mesh's vertex
    // array, so each draw has to set them again.
    for (int a = 0; a < 7; ++a)
        VertexAttribPointer(5 + a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(first * sizeof(DrawInstance) + a * 4 * sizeof(float)));
    DrawElementsInstanced(GL_TRIANGLES, gm.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // A mesh of 36 indices drawn 10 times adds 120.
    stats.triangles += gm.indexCount / 3 * static_cast<int>(count);
}

void GLResources::FreeDead() {
    for (uint64_t id : deadMeshes_) {
        auto it = meshes_.find(id);
        // An id that was never uploaded, or was queued twice, has no entry and is passed over.
        if (it == meshes_.end()) continue;
        DeleteVertexArrays(1, &it->second.vao);
        DeleteBuffers(1, &it->second.vbo);
        DeleteBuffers(1, &it->second.ebo);
        meshes_.erase(it);
    }
    for (uint64_t id : deadTextures_) {
        auto it = textures_.find(id);
        if (it == textures_.end()) continue;
        DeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    deadMeshes_.clear();
    deadTextures_.clear();
}

GLuint MakeTargetTexture(GLint internal, int w, int h, GLenum format, GLenum type, GLint filter) {
    GLuint t = 0;
    GenTextures(1, &t);
    BindTexture(GL_TEXTURE_2D, t);
    TexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, nullptr);
    // The default minifying filter wants mip levels, and a texture with none would be incomplete.
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

} // namespace Engine
