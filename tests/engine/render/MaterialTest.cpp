/*
 * Checks how a surface's look is put together from a shader, a material, a renderer's own copy of
 * that material and property blocks laid over it. The tests follow a value from where it is set to
 * what the renderer would draw, through DrawnMaterial and PropertyBlockFor. Changes made on one
 * renderer must not leak into a shared material. Nothing is drawn here.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class MaterialTest : public RoadvexTest::EngineTest {};

TEST_F(MaterialTest, PropertiesByNameWithTypedFallbacksAndShaderDeclaredNames) {
    auto m = Material::Create("Standard");
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_TRUE(m->HasProperty("_EmissionColor"));
    EXPECT_TRUE(m->HasProperty("_MainTex"));  // declared though never set
    EXPECT_FALSE(m->HasProperty("_Wetness"));
    m->SetFloat("_Wetness", 0.5f);
    EXPECT_TRUE(m->HasProperty("_Wetness"));
    EXPECT_EQ(m->GetFloat("_Wetness"), 0.5f);
    EXPECT_EQ(m->GetFloat("_Color", -1), -1);  // wrong type: the fallback
    m->SetVector("_Tint", Vector4(1, 0.5f, 0, 1));
    EXPECT_EQ(m->GetColor("_Tint").g, 0.5f);  // vectors read as colours and back
    auto tex = Texture2D::Solid(Color::red());
    m->SetMainTexture(tex);
    EXPECT_EQ(m->mainTexture(), tex);
    // Switching shaders keeps the properties.
    m->SetShader(Shader::Find("Road"));
    EXPECT_EQ(m->GetFloat("_Wetness"), 0.5f);
    EXPECT_EQ(m->shader()->name(), "Road");
    EXPECT_EQ(Shader::Find("No Such Shader"), nullptr);
    // Find reports an unknown name with null, while Create falls back to the Standard shader, so a
    // material made from a wrong name still has one.
    EXPECT_EQ(Material::Create("No Such Shader")->shader()->name(), "Standard");
}

TEST_F(MaterialTest, ARendererCopiesASlotOnFirstRequestAndReusesTheCopy) {
    auto shared = Material::Create("Standard");
    shared->SetMainColor(Color::red());
    auto* go = GameObject::Create("Car");
    auto* r = MeshRenderer::Attach(go, MeshBuilder::Box(), shared);
    auto* other = MeshRenderer::Attach(GameObject::Create("Other"), MeshBuilder::Box(), shared);
    EXPECT_FALSE(r->HasOwnMaterial(0));
    // This call makes the copy. From here on the renderer draws its own material and no longer
    // follows the shared one, while the other renderer still does.
    auto own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(r->material(), own);  // the same copy every time
    own->SetMainColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(r->DrawnMaterial(0), own);
    EXPECT_EQ(other->DrawnMaterial(0), shared);
    // The shared material changes every renderer that has no copy of its own.
    shared->SetMainColor(Color::green());
    EXPECT_EQ(other->DrawnMaterial(0)->color(), Color::green());
    EXPECT_EQ(r->DrawnMaterial(0)->color(), Color::blue());
    EXPECT_EQ(r->DrawnMaterial(5), nullptr);  // past the slots
    EXPECT_EQ(r->DrawnMaterial(-1), nullptr);
}

TEST_F(MaterialTest, PropertyBlocksOverridePerSlotAndAnEmptyBlockClears) {
    auto* r = MeshRenderer::Attach(GameObject::Create("Car"), MeshBuilder::Box(), Material::Create("Standard"));
    // Two slots are needed, so that slot 1 can have a block of its own while slot 0 uses the one
    // for all slots.
    r->SetSharedMaterials({Material::Create("Standard"), Material::Create("Standard")});
    MaterialPropertyBlock all, second;
    all.SetColor("_Color", Color::red());
    second.SetColor("_Color", Color::blue());
    r->SetPropertyBlock(all);
    r->SetPropertyBlock(second, 1);
    EXPECT_EQ(r->PropertyBlockFor(0)->GetColor("_Color"), Color::red());
    EXPECT_EQ(r->PropertyBlockFor(1)->GetColor("_Color"), Color::blue());
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor("_Color"), Color::blue());
    r->SetPropertyBlock(MaterialPropertyBlock(), 1);
    EXPECT_EQ(r->PropertyBlockFor(1)->GetColor("_Color"), Color::red());  // falls back to the all-slots block
    r->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->DrawnMaterial(0)->color(), Color::white());  // blocks never touch the materials
}

TEST_F(MaterialTest, RenderersLeaveTheRegistryWhenDestroyed) {
    auto* go = GameObject::Create("Box");
    auto* r = MeshRenderer::Attach(go, MeshBuilder::Box(), Material::Create("Unlit"));
    // Compares pointer values and never follows r, so it can still be called once the renderer is
    // gone.
    auto count = [&] { return std::count(Renderer::All().begin(), Renderer::All().end(), r); };
    EXPECT_EQ(count(), 1);
    Object::Destroy(go);
    // Destroy takes effect as the frame runs, so the registry is checked after one.
    Frames(1);
    EXPECT_EQ(count(), 0);
}

TEST(QualitySettingsTest, LevelsAreClampedToTheNamedOnes) {
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // Three levels are numbered 0 to 2, so 7 becomes 2 and -3 becomes 0.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(QualitySettings::UseLowShaders());
    // This test has no fixture to clean up after it, and the level is static, so it is reset by
    // hand.
    QualitySettings::Reset();
}

} // namespace
