#pragma once
// Triangle meshes: positions, normals, two UV sets (the second for lightmaps), colours.
// Front faces wind clockwise seen from outside (left-handed world).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void RecalculateNormals();
    // Call after editing the arrays: fills missing channels, recomputes bounds and marks for upload.
    void UploadMeshData();
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    size_t vertexCount() const { return vertices.size(); }

private:
    Bounds bounds_;
    uint64_t version_ = 1;
    uint64_t id_;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Engine
