#include "content/ui/GeneratedSprites.h"
#include "engine/assets/Addressables.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using namespace Engine;

using GeneratedSprites = RoadvexTest::EngineTest;

TEST_F(GeneratedSprites, FlagsByAlpha3WithNoCountryAndFallback) {
    Content::GeneratedSprites::RegisterAll();
    auto flags = Content::GeneratedSprites::FlagAtlas();
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->sprites()[0]->name, "000");
    EXPECT_EQ(flags->sprites()[1]->name, "_Default");
    for (const char* code : {"TUR", "DEU", "USA", "JPN", "GBR"}) EXPECT_TRUE(flags->HasSprite(code)) << code;
    EXPECT_FALSE(flags->HasSprite("tur"));  // codes are upper case
    EXPECT_EQ(Content::GeneratedSprites::Flag("XYZ")->name, "_Default");
    // Japan: white field, red disc in the middle.
    auto jpn = flags->GetSprite("JPN");
    auto at = [&](float u, float v) { return jpn->texture->GetPixel(static_cast<int>(jpn->region.x + u * jpn->region.width), static_cast<int>(jpn->region.y + v * jpn->region.height)); };
    EXPECT_EQ(at(0.05f, 0.5f), Color::white());
    EXPECT_GT(at(0.5f, 0.5f).r, 0.6f);
    EXPECT_LT(at(0.5f, 0.5f).g, 0.1f);
    // Every sprite is in the catalogue under "<atlas>/<name>".
    auto h = Assets::Addressables::LoadAssetAsync<UI::Sprite>("Flags/TUR");
    Frames(1);
    EXPECT_EQ(h.Result().get(), flags->GetSprite("TUR").get());
    // The alpha-2 code is a catalogue key for the same picture, not a second sprite a picker would list.
    auto a2 = Assets::Addressables::LoadAssetAsync<UI::Sprite>("TR");
    Frames(1);
    EXPECT_EQ(a2.Result().get(), flags->GetSprite("TUR").get());
    EXPECT_FALSE(flags->HasSprite("TR"));
    EXPECT_TRUE(Content::GeneratedSprites::UIAtlas()->HasSprite("Rounded"));
}
