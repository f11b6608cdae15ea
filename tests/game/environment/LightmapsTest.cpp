// Pieces with lightmaps of their own behind the scene's lightmap: registration, the day and
// night switch, removal and failed applies, against the array, the renderer indices and the log.
#include <map>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/environment/PrefabLightmapData.h"
#include "game/environment/TOD_LightMapSwitch.h"
#include "tests/game/environment/EnvironmentFixture.h"
#include "utilities/core/CoroutineTasker.h"

using namespace Engine;
using namespace Game;

namespace {

class Lightmaps : public RoadvexTest::EnvironmentTest {
protected:
    // Keyed by the name without its "LM/" prefix. The map keeps each texture alive, so tests can
    // compare pointers for identity. Looking up a name that has not been loaded yet inserts a null
    // entry, which the loader in Tex later fills.
    std::map<std::string, std::shared_ptr<Texture2D>> made;
    std::shared_ptr<Texture2D> sceneMap = Texture2D::Create(4, 4);
    TOD_LightMapSwitch* lightSwitch = nullptr;

    // "A/day0" and the like, made in code as content makes its lightmaps.
    std::string Tex(const std::string& name, int width = 64) {
        // The texture is created when the loader runs, not here. A second load returns the same
        // texture, so pointer comparisons still hold after a set has been released and loaded
        // again. The lambda captures the fixture, so it must not run after the fixture is gone.
        Assets::Addressables::RegisterTexture("LM/" + name, [this, name, width] {
            auto& t = made[name];
            if (!t) t = Texture2D::Create(width, 4);
            return t;
        });
        Assets::Addressables::AddEntry({"LM/" + name, "Texture", "LM/" + name});
        return "LM/" + name;
    }

    void Scene(float hour, bool withSwitch = true, bool sceneLightmap = true) {
        // The lightmap array is static and would otherwise carry entries over from an earlier
        // scene. With the scene's map at index 0, the first piece's maps start at index 1.
        LightmapSettings::lightmaps.clear();
        if (sceneLightmap) LightmapSettings::lightmaps.push_back({sceneMap});
        GameObject::Create("Tasks")->AddComponent<Utilities::CoroutineTasker>();
        Build(hour, Game::WeatherType::Sunny, false);
        if (withSwitch) lightSwitch = GameObject::Create("Switch")->AddComponent<TOD_LightMapSwitch>();
    }

    // A piece with two renderers on its own lightmaps 0 and 1.
    PrefabLightmapData* Piece(const std::string& name, int day = 2, int night = 2, bool office = true) {
        auto* go = GameObject::Create(name);
        // Inactive while it is filled, so the renderer list and both address lists are complete
        // before the components wake.
        go->SetActive(false);
        auto* data = go->AddComponent<PrefabLightmapData>();
        for (int i = 0; i < 2; ++i) {
            auto* part = GameObject::Create(name + "Part" + std::to_string(i), go->transform());
            auto* r = part->AddComponent<MeshRenderer>();
            // The second value is the piece's own lightmap index, which an apply turns into an
            // index in the scene array. The offset differs by part (z is 0 for part 0 and 0.5 for
            // part 1), so a test can tell that each renderer got its own.
            data->m_RendererInfo.push_back({Ref<Renderer>(r), i, Vector4(0.5f, 0.5f, 0.5f * i, 0)});
        }
        // A count of 0 leaves that set empty, which is how a test makes an apply fail for day or
        // night.
        for (int i = 0; i < day; ++i) data->lightmapsDay.push_back(Tex(name + "/day" + std::to_string(i)));
        for (int i = 0; i < night; ++i) data->lightmapsNight.push_back(Tex(name + "/night" + std::to_string(i)));
        if (office) go->AddComponent<LightmapOffice>();
        go->SetActive(true);
        return data;
    }

    // Reads the index from the live renderer, not the piece's stored one; -1 means no lightmap.
    static int Index(PrefabLightmapData* p, int i) { return p->m_RendererInfo[size_t(i)].renderer->lightmapIndex; }
    std::vector<std::shared_ptr<Texture2D>> Array() const {
        std::vector<std::shared_ptr<Texture2D>> out;
        for (auto& e : LightmapSettings::lightmaps) out.push_back(e.lightmapColor);
        return out;
    }
    // Nothing is told about the change directly. Time is stepped instead, so the hour is noticed
    // and the queued applies get frames to run in.
    void NightFalls() {
        sky->Cycle.hour = 23;
        sky->Refresh();
        Seconds(1.2f);
        Frames(40);
    }
};

// A renderer's index is the array length before its piece was appended plus its own index. A lands
// behind one entry and gets 1+0 and 1+1; B lands behind three and gets 3+0 and 3+1.
TEST_F(Lightmaps, PiecesAppendInRegistrationOrderAndSwapSetsAtNight) {
    Scene(12);
    Frames(2);
    auto* a = Piece("A");
    auto* b = Piece("B");
    Frames(30);
    EXPECT_EQ(Array(), (std::vector<std::shared_ptr<Texture2D>>{sceneMap, made["A/day0"], made["A/day1"], made["B/day0"], made["B/day1"]}));
    EXPECT_EQ(Index(a, 0), 1);
    EXPECT_EQ(Index(a, 1), 2);
    EXPECT_EQ(Index(b, 0), 3);
    EXPECT_EQ(Index(b, 1), 4);
    EXPECT_EQ(a->m_RendererInfo[1].renderer->lightmapScaleOffset.z, 0.5f);

    NightFalls();
    EXPECT_EQ(Array(), (std::vector<std::shared_ptr<Texture2D>>{sceneMap, made["A/night0"], made["A/night1"], made["B/night0"], made["B/night1"]}));
    // Both sets hold two maps, so the swap leaves the indices as they were.
    EXPECT_EQ(Index(b, 1), 4);
    EXPECT_EQ(a->lightDatas.size(), 2u) << "only the set now installed is kept";
    EXPECT_EQ(a->lightDatas[0].lightmapColor, made["A/night0"]);

    // A piece that goes: the others are put back behind the scene's own lightmap, re-pointed.
    Object::Destroy(a->gameObject());
    // With A's two entries gone B's base falls from 3 to 1, so its renderers must be re-pointed as
    // well as the array shortened. B keeps its night set.
    Frames(10);
    EXPECT_EQ(Array(), (std::vector<std::shared_ptr<Texture2D>>{sceneMap, made["B/night0"], made["B/night1"]}));
    EXPECT_EQ(Index(b, 0), 1);
    EXPECT_EQ(Index(b, 1), 2);
}

// One piece has both sets and the other has no night textures, so night works for the first and
// fails for the second.
TEST_F(Lightmaps, FailedAppliesInstallNothingAndPointTheirRenderersAtNoLightmap) {
    Scene(12);
    Frames(2);
    LogCapture log;
    auto* good = Piece("Good");
    auto* dark = Piece("NoNight", 2, 0);
    Frames(30);
    // The day apply worked: Good holds 1 and 2, so this piece begins at 3.
    EXPECT_EQ(Index(dark, 0), 3);

    NightFalls();
    // One line for the piece, not one for each of its two renderers.
    EXPECT_EQ(log.Count("Lightmap Problem! NoNight"), 1u);
    EXPECT_EQ(Index(dark, 0), -1);
    EXPECT_EQ(Index(dark, 1), -1);
    EXPECT_TRUE(dark->lightDatas.empty()) << "its day textures are let go";
    // The failed piece leaves no gap: the array goes from five entries to three.
    EXPECT_EQ(Array(), (std::vector<std::shared_ptr<Texture2D>>{sceneMap, made["Good/night0"], made["Good/night1"]}));
    EXPECT_EQ(Index(good, 0), 1);
}

TEST_F(Lightmaps, AnApplyQueuedBeforeTheLatestSwitchIsDropped) {
    Scene(12);
    Frames(2);
    auto* a = Piece("A");
    Frames(30);
    // A day apply queued by hand, then night falls before the queue reaches it.
    a->SetLightMaps(true);
    // Raising the counter stands in for a switch. The apply queued above belongs to the earlier
    // value, so it is stale when its turn comes.
    lightSwitch->generation++;
    Frames(10);
    EXPECT_EQ(Index(a, 0), -1) << "a stale set points its renderers nowhere";
    // Dropping an apply does not disable the piece; the next real switch installs it again.
    NightFalls();
    EXPECT_EQ(Array(), (std::vector<std::shared_ptr<Texture2D>>{sceneMap, made["A/night0"], made["A/night1"]}));
    EXPECT_EQ(Index(a, 0), 1);
}

TEST_F(Lightmaps, LogsAndEdgeCases) {
    {
        Scene(12);
        Frames(2);
        LogCapture log;
        // No textures and no office, so nothing is applied until the call below.
        auto* wide = Piece("Wide", 0, 0, false);
        wide->lightmapsDay = {Tex("Wide/day0", 2048)};
        // An entry with a null renderer is logged and passed over, and the renderers before it
        // still get their index.
        wide->m_RendererInfo.push_back({Ref<Renderer>(), 0, Vector4(1, 1, 0, 0)});
        wide->SetLightMaps(true);
        Frames(10);
        EXPECT_EQ(log.Count("Wrong Lightmap Size! -> Wide-> 2048px"), 1u);
        EXPECT_EQ(log.Count("Lightmap Cant Find Renderer!!!"), 1u);
        EXPECT_EQ(Index(wide, 0), 1) << "the wide texture is used all the same";
    }
    // Clears the objects of the previous block, so the next Scene call starts from an empty world
    // and fills the fixture's pointers again.
    Runtime::Reset();
    {
        // No switch: the office does nothing, a piece set to apply itself still does.
        Scene(12, false);
        auto* alone = Piece("Alone", 2, 2);
        Frames(20);
        EXPECT_EQ(Index(alone, 0), -1);
        auto* self = Piece("Self", 2, 2, false);
        // Set after the piece became active, and the apply still happens within the frames that
        // follow.
        self->setOnAwake = true;
        Frames(20);
        // Index 1 also shows that Alone added nothing: this piece sits directly behind the scene's
        // map.
        EXPECT_EQ(Index(self, 0), 1);
    }
    Runtime::Reset();
    {
        // An empty scene array: nothing switches.
        Scene(12, true, false);
        auto* a = Piece("A");
        Frames(20);
        // Neither the day apply nor the night switch may add to the empty array.
        NightFalls();
        EXPECT_TRUE(LightmapSettings::lightmaps.empty());
        EXPECT_EQ(Index(a, 0), -1);
    }
}

} // namespace
