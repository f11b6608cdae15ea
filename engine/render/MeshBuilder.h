#pragma once
// Builds meshes a face at a time, and the procedural primitives the content is made of.
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshBuilder {
public:
    // Returns the index of the new vertex.
    uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color = Color::white());
    // Adds the triangle facing along the vertices' normals, whatever order it is given in.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A flat quad from corner `origin` along `right` and `up`, seen from the side where `right`
    // points right and `up` points up (its normal is Cross(up, right)).
    void AddQuad(Vector3 origin, Vector3 right, Vector3 up, Vector2 uvScale = Vector2::one(), Color color = Color::white());
    void AddBox(Vector3 center, Vector3 size, Color color = Color::white());
    // Applies a transform to everything added from now on.
    void SetTransform(Vector3 offset, Quaternion rotation = Quaternion::identity(), Vector3 scale = Vector3::one());
    void Clear();
    MeshPtr Build(const std::string& name = "Mesh") const;

    static MeshPtr Box(Vector3 size = Vector3::one());
    // A ground plane in x/z, facing up, split into `segments` squares a side.
    static MeshPtr Plane(float width = 10, float depth = 10, int segments = 1, Vector2 uvScale = Vector2::one());
    // A quad in x/y facing -z (towards a default camera).
    static MeshPtr Quad(float width = 1, float height = 1);
    static MeshPtr Cylinder(float radius = 0.5f, float height = 2, int sides = 24);
    static MeshPtr Sphere(float radius = 0.5f, int slices = 24, int stacks = 16);

private:
    Mesh data_;
    Vector3 offset_ = Vector3::zero();
    Quaternion rotation_ = Quaternion::identity();
    Vector3 scale_ = Vector3::one();
};

} // namespace Engine
