/*
 * Checks meshes, textures and the texture cache through the data they keep: vertex and index
 * lists, pixels read back, encoded bytes and cache counts. Mesh and texture tests work on objects
 * of their own. The cache test works on static state, so it empties the cache first and then
 * depends on the order in which references are let go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

TEST(MeshTest, PrimitivesFaceOutwardsWithClockwiseFrontFaces) {
    for (const MeshPtr& m : {MeshBuilder::Box(), MeshBuilder::Sphere(), MeshBuilder::Cylinder(), MeshBuilder::Plane(4, 4, 3)}) {
        ASSERT_FALSE(m->triangles.empty()) << m->name;
        Vector3 c = m->bounds().center;
        for (size_t i = 0; i < m->triangles.size(); i += 3) {
            Vector3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]], d = m->vertices[m->triangles[i + 2]];
            Vector3 face = Vector3::Cross(b - a, d - a);
            if (face.sqrMagnitude() < 1e-10f) continue;  // the sphere's poles
            // These shapes are convex, so from the centre of the bounds to a triangle's middle is
            // outwards. The plane's centre lies in the plane itself, which would make the dot
            // product 0, so it is tested against up.
            Vector3 out = (a + b + d) * (1.0f / 3) - c;
            if (m->name == "Plane") out = Vector3::up();
            EXPECT_GT(Vector3::Dot(face, out), 0) << m->name << " triangle " << i / 3;
        }
    }
    auto box = MeshBuilder::Box(Vector3(2, 4, 6));
    EXPECT_EQ(box->bounds().size(), Vector3(2, 4, 6));
    EXPECT_EQ(box->uv2.size(), box->vertices.size());  // a lightmap UV set for every vertex
}

TEST(MeshTest, UploadDropsTrianglesThatPointPastTheVertices) {
    Mesh m;
    m.vertices = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)};
    // Only indices 0 to 2 exist: the second triangle goes because of its 9, and the trailing 2, 1
    // because it is no full triangle.
    m.triangles = {0, 1, 2, 0, 1, 9, 2, 1};
    uint64_t v = m.version();
    m.UploadMeshData();
    EXPECT_EQ(m.triangles, (std::vector<uint32_t>{0, 1, 2}));
    // No normals or colours were given, so the upload has to fill in one per vertex.
    EXPECT_EQ(m.normals.size(), 3u);
    EXPECT_EQ(m.colors.size(), 3u);
    EXPECT_GT(m.version(), v);
}

TEST(TextureTest, BilinearSamplesWrapOrClampByTheWrapMode) {
    Texture2D t(2, 1, TextureFormat::RGBA32, false);
    t.SetPixel(0, 0, Color::black());
    t.SetPixel(1, 0, Color::white());
    t.wrapMode = TextureWrapMode::Clamp;
    // Texel centres lie at u = 0.25 and 0.75. At u = 0 clamping finds black on both sides, while
    // repeating blends black with the white texel in equal parts.
    EXPECT_NEAR(t.GetPixelBilinear(0, 0).r, 0, 0.01f);
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0).r, 0.5f, 0.01f);
    EXPECT_NEAR(t.GetPixelBilinear(1, 0).r, 1, 0.01f);
    t.wrapMode = TextureWrapMode::Repeat;
    EXPECT_NEAR(t.GetPixelBilinear(0, 0).r, 0.5f, 0.01f);  // halfway to the other edge's texel
}

TEST(TextureTest, PngRoundTripKeepsRowsAndBadBytesLeaveTheTextureAlone) {
    Texture2D t(3, 2, TextureFormat::RGBA32, false);
    // Marks in opposite corners show a flip: with the rows swapped, red would come back at (0, 1).
    t.SetPixel(0, 0, Color::red());    // bottom-left
    t.SetPixel(2, 1, Color::blue());   // top-right
    auto png = t.EncodeToPNG();
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.GetPixel(0, 0), Color::red());
    EXPECT_EQ(back.GetPixel(2, 1), Color::blue());
    std::string error;
    // Fifty bytes of 1 are no image; the failed load must give a reason and keep the 3-pixel-wide
    // picture.
    EXPECT_FALSE(back.LoadImage(std::vector<uint8_t>(50, 1), {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(back.width(), 3);
    auto jpg = t.EncodeToJPG();
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
}

TEST(TextureTest, UnloadingUnusedAssetsDropsCachedTexturesNobodyHolds) {
    TextureCache::Clear();
    auto path = std::filesystem::temp_directory_path() / "roadvex-cache-test.png";
    auto png = Texture2D::Solid(Color::green(), 4)->EncodeToPNG();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the cache reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    auto held = TextureCache::Load(path.string());
    ASSERT_TRUE(held);
    EXPECT_EQ(TextureCache::Load(path.string()), held);  // cached
    // Nobody but the cache keeps this texture, so the first unload drops it and spares the held
    // one, which goes only after its reset.
    TextureCache::Put("loose", Texture2D::Solid(Color::red()));
    EXPECT_EQ(Graphics::UnloadUnusedAssets(), 1);
    EXPECT_EQ(TextureCache::Count(), 1u);
    held.reset();
    EXPECT_EQ(Graphics::UnloadUnusedAssets(), 1);
    EXPECT_EQ(TextureCache::Count(), 0u);
    LogCapture log;
    EXPECT_EQ(TextureCache::Load("/no/such/file.png"), nullptr);
    EXPECT_TRUE(log.Contains("Texture not found"));
    std::filesystem::remove(path);
}

} // namespace
