/*
 * Follows a car from catalogue text and saved ids to mounted parts, paint and driving figures. The
 * parsing tests work on tables alone; the rest run in an engine whose content and catalogue are
 * set up before a car is instantiated. BuilderData carries the chosen ids into BuilderAll, whose
 * mounts hold the part copies and whose painters colour the renderers. Calls from a peer come in
 * through BuilderAllOnline and end up in the same mounts and paint list. A new car needs a frame
 * before building, since its mounts register during that frame.
 */
#include <algorithm>
#include <set>

#include "content/Content.h"
#include "content/cars/CarCatalogue.h"
#include "content/cars/CarFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"
#include "game/core/StSerializer.h"
#include "game/race/AssetColor.h"
#include "game/race/BodyRefs.h"
#include "game/race/BuilderAll.h"
#include "game/race/BuilderAllOnline.h"
#include "game/race/BuilderData.h"
#include "game/race/BuilderExhaust.h"
#include "game/race/BuilderPaint.h"
#include "game/race/BuilderPart.h"
#include "game/race/CarParts.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class CarAssemblyTest : public RoadvexTest::EngineTest {
protected:
    // As a member it exists before SetUp starts the engine and lasts until TearDown has finished.
    RoadvexTest::TempDataFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterAll();
        Content::Cars::InstallCatalogue();
        // Reports a round as present although the fixture creates no arena, for code that asks
        // through this hook.
        RaceHooks::ins().roundPresent = [] { return true; };
    }
    static BuilderAll* NewCar() {
        auto* car = Instantiate(Content::Cars::kCarPrefab);
        Frames(1);  // mounts register; with no arena the car builds from the current save
        return car->GetComponent<BuilderAll>();
    }
    // Car 3, wheel 2 and colour 5 are all different, so two fields swapped on the way to the car
    // would show up in the checks.
    static BuilderData TestSave() {
        AssetCarSave save(3);
        save.curWheel = 2;
        save.curColor = 5;
        return BuilderData(save);
    }
    // Finds the catalogue record on a mounted copy. The result is null when the copy has been
    // destroyed or has no such component, so a caller that reads the id straight away relies on
    // the part being mounted.
    template <class T>
    static T* Record(const Ref<GameObject>& copy) {
        return copy ? copy->GetComponent<T>() : nullptr;
    }
};

TEST(CarCatalogueFile, EveryBadEntryIsSkippedWithItsFileAndId) {
    LogCapture log;
    // The first row is good and the others each have a reason to be refused, such as a taken id,
    // two perfInfos in place of three, a gear from 0.5 to 0.5 that spans no speed, or text where a
    // number belongs.
    auto table = Content::Cars::ParseTable(Content::Cars::PartKind::Body, "Bodies.json", R"([
      {"id": 1, "perfInfos": [{"value": 0}, {"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0, "maxSpeed": 1, "acceleration": 1}]},
      {"id": 1, "perfInfos": [{"value": 0}, {"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0, "maxSpeed": 1, "acceleration": 1}]},
      {"id": 255, "perfInfos": [{"value": 0}, {"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0, "maxSpeed": 1, "acceleration": 1}]},
      {"id": 4, "perfInfos": [{"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0, "maxSpeed": 1, "acceleration": 1}]},
      {"id": 5, "perfInfos": [{"value": 0}, {"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0.5, "maxSpeed": 0.5, "acceleration": 1}]},
      {"id": 6, "perfInfos": [{"value": "fast"}, {"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0, "maxSpeed": 1, "acceleration": 1}]},
      {"id": 7, "perfInfos": [{"value": 0}, {"value": 0}, {"value": 0}], "gearInfos": [{"minSpeed": 0, "maxSpeed": 1}], "shape": {"length": -1}},
      "not an entry"
    ])");
    // Bad entries do not make the table unreadable: of eight rows one is kept and seven are
    // counted as skipped. When an id occurs twice, the earlier row keeps it.
    EXPECT_TRUE(table.readable);
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0].id, 1);
    EXPECT_EQ(table.skipped, 7);
    // An entry without an id is named by its position counted from 0, so the string in the eighth
    // row is "#7". That is a different row from "entry 7", where 7 is the id.
    for (const char* line : {"Bodies.json: entry 1 skipped: the id is taken", "Bodies.json: entry 255 skipped",
                             "Bodies.json: entry 4 skipped: fewer than three perfInfos", "entry 5 skipped: a gear with minSpeed",
                             "entry 6 skipped", "entry 7 skipped: shape", "entry #7 skipped"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Three ways to have no list at all: broken JSON, valid JSON that is an object, and an empty
    // text. Here the whole table is refused, unlike the single rows above.
    for (const char* text : {"{not json", "{\"id\": 1}", ""}) {
        auto broken = Content::Cars::ParseTable(Content::Cars::PartKind::Color, "Colors.json", text);
        EXPECT_FALSE(broken.readable);
        EXPECT_TRUE(broken.entries.empty());
    }
    EXPECT_TRUE(log.Contains("Colors.json is not a list of entries"));
}

TEST(CarCatalogueFile, TheShippedCatalogueReadsWhole) {
    auto tables = Content::Cars::ReadCatalogue();
    // Has to stop the test on failure, because the checks below index the tables from 0 to 4.
    ASSERT_EQ(tables.size(), 5u);
    for (auto& t : tables) {
        SCOPED_TRACE(t.file);
        EXPECT_TRUE(t.readable);
        EXPECT_EQ(t.skipped, 0);
    }
    auto count = [](const Content::Cars::CatalogueTable& t, auto pred) { return std::count_if(t.entries.begin(), t.entries.end(), pred); };
    // A price of 0 is not enough: a giftLevel of 0 or more marks a gift, so a gift car with no
    // price is not counted as free.
    auto free = [](const Content::Cars::CatalogueEntry& e) { return e.price == 0 && e.giftLevel < 0; };
    EXPECT_EQ(tables[0].entries.size(), 7u);  // car 17 is the offer car
    EXPECT_EQ(count(tables[0], free), 1);
    EXPECT_EQ(count(tables[0], [](auto& e) { return e.giftLevel >= 0; }), 1);
    // A set keeps each tier once, so the size counts the different tiers among the cars that have
    // a price.
    std::set<int> tiers;
    for (auto& e : tables[0].entries)
        if (e.price > 0) tiers.insert(e.tier);
    EXPECT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tables[1].entries.size(), 4u);
    EXPECT_EQ(count(tables[1], free), 1);
    EXPECT_EQ(tables[2].entries.size(), 10u);
    EXPECT_EQ(count(tables[2], free), 2);
    EXPECT_EQ(tables[3].entries.size(), 2u);
    EXPECT_EQ(tables[4].entries.size(), 1u);
}

TEST_F(CarAssemblyTest, ASaveRoundTripsThroughBuilderDataOntoTheMountedCar) {
    BuilderData data = TestSave();
    auto read = StSerializer::DeserializeObj<BuilderData>(StSerializer::SerializeObj(data));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->car, 3);
    EXPECT_EQ(read->wheel, 2);
    EXPECT_EQ(read->color, 5);

    BuilderAll* car = NewCar();
    // Builds from the copy that was read back and not from data, so a value lost in serializing
    // would also be missing on the car.
    car->BuildData(*read);
    car->BuildAll();
    // The position in parts is the slot and the value is the id mounted there: slot 0 is the body
    // and slot 1 the wheels.
    ASSERT_GE(car->parts.size(), 2u);
    EXPECT_EQ(car->parts[0], 3);
    EXPECT_EQ(car->parts[1], 2);
    Color paint = CarParts::Color(5)->color;
    ASSERT_FALSE(car->paints.empty());
    EXPECT_EQ(car->paints[0], paint);
    BuilderPart* body = car->PartMount(0);
    ASSERT_EQ(body->objs.size(), 1u);
    EXPECT_EQ(Record<AssetBody>(body->objs[0])->id, 3);
    BuilderPart* wheels = car->PartMount(1);
    // One id fills the whole wheel slot with four copies, whereas the body slot above holds one.
    ASSERT_EQ(wheels->objs.size(), 4u);
    for (auto& w : wheels->objs) EXPECT_EQ(Record<AssetWheel>(w)->id, 2);
    BuilderPaint* painter = car->Painter(0);
    ASSERT_TRUE(painter && !painter->renderers.empty());
    MeshRenderer* r = painter->renderers[0].Get();
    EXPECT_TRUE(r->HasOwnMaterial(0)) << "the paint goes to the renderer's own material";
    EXPECT_EQ(r->materials()[0]->GetColor("_Color"), paint);
    // The shared material must keep its own colour. Painting it would recolour the other renderers
    // that use it too.
    EXPECT_NE(r->sharedMaterial()->GetColor("_Color"), paint);
    // The body tuned the driving model: body 3 has factors 0.2 each.
    auto* model = car->GetComponent<RacingBody>();
    EXPECT_FLOAT_EQ(model->maxSpeed, 12);
}

TEST_F(CarAssemblyTest, AGarageCarWithoutADrivingModelBuildsAndTunesNothing) {
    LogCapture log;
    auto* frame = GameObject::Create("Display Car");
    auto* all = frame->AddComponent<BuilderAll>();
    auto* mountGo = GameObject::Create("BodyMount", frame->transform());
    auto* mount = mountGo->AddComponent<BuilderPart>();
    // A mount places its copies at its points, so this frame built by hand needs at least one for
    // the body to appear.
    mount->points = {GameObject::Create("Point", mountGo->transform())->transform()};
    // Lets the mount register with the car; the build below depends on it.
    Frames(1);
    all->BuildData(TestSave());
    all->BuildAll();
    EXPECT_TRUE(log.Contains("SetCar"));
    // The missing driving model is reported and the build still goes on, as the body mounted below
    // shows.
    EXPECT_TRUE(log.Contains("nothing tuned"));
    EXPECT_EQ(Record<AssetBody>(mount->objs[0])->id, 3);
}

TEST_F(CarAssemblyTest, ASecondBodyReplacesTheFirstCopiesAtOnceAndTheLightSetIsRebuilt) {
    BuilderAll* car = NewCar();
    car->BuildPart(0, 3);
    // A Ref turns false when its object is destroyed, which lets the test ask about the old copy
    // later. A raw pointer would dangle.
    Ref<GameObject> first = car->PartMount(0)->objs[0];
    // The light builder itself survives the change of body; the copies it holds are what gets
    // replaced. That is why this plain pointer can still be used after the second build.
    BuilderLight* lights = car->builderLights.at(0).Get();
    Ref<GameObject> firstLights = lights->objs.at(0);
    ASSERT_TRUE(first && firstLights);
    // The same id again, so a build that skipped unchanged parts would fail the checks below.
    car->BuildPart(0, 3);
    EXPECT_FALSE(first) << "gone in the same frame";
    EXPECT_FALSE(firstLights);
    EXPECT_TRUE(car->PartMount(0)->objs[0]);
    EXPECT_TRUE(lights->objs.at(0));
    // Counts the bodies found under the car. An old one that was merely hidden or left to a later
    // frame would make it 2.
    int bodies = 0;
    for (auto* r : car->GetComponentsInChildren<BodyRefs>(true)) bodies += r ? 1 : 0;
    EXPECT_EQ(bodies, 1);
    // A peer's unknown id mounts the first body.
    car->BuildPart(0, 200);
    EXPECT_EQ(Record<AssetBody>(car->PartMount(0)->objs[0])->id, 0);
}

TEST_F(CarAssemblyTest, FrontLightLevelsSpotSetsAndTheNitroFlame) {
    BuilderAll* car = NewCar();
    auto* refs = car->GetComponentInChildren<BodyRefs>();
    ASSERT_TRUE(refs);
    ASSERT_EQ(refs->frontLights.size(), 3u);
    // Reads the lights afresh on each call, so it shows the state after the latest change.
    auto shown = [&] {
        std::vector<bool> v;
        for (auto& l : refs->frontLights) v.push_back(l->activeSelf());
        return v;
    };
    refs->SetFrontLight(0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(refs->backLights[0]->activeSelf()) << "tail lights off at level 0";
    refs->SetFrontLight(2);
    // Levels add up: level 2 keeps the lights of the lower levels on, where level 0 shows the
    // first one alone.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(refs->backLights[0]->activeSelf());
    EXPECT_TRUE(refs->spotlights[1]->activeSelf());
    refs->SetSpotLights(3);
    // Choosing 3 leaves both of these sets dark, including set 1, which the front light level had
    // just switched on.
    EXPECT_FALSE(refs->spotlights[0]->activeSelf());
    EXPECT_FALSE(refs->spotlights[1]->activeSelf());

    BuilderExhaust* flame = refs->Exhaust(1);
    ASSERT_TRUE(flame);
    ASSERT_EQ(flame->systems.size(), 2u);
    flame->Emission(true);
    // Gives the flame a time above 0. Without these frames a restart would also read 0 and the
    // next check could not tell the difference.
    Frames(10);
    float t = flame->systems[0]->time();
    EXPECT_GT(t, 0);
    flame->Emission(true);
    // Exact equality is fair because no frame runs between the two readings.
    EXPECT_EQ(flame->systems[0]->time(), t) << "a second on does not restart the flame";
    flame->Emission(false);
    // Switching off hides the object in the same call, without waiting for a frame.
    EXPECT_FALSE(flame->systems[0]->gameObject()->activeSelf());
    // The shift puff bursts once per shift.
    BuilderExhaust* puff = refs->Exhaust(0);
    ASSERT_TRUE(puff);
    puff->OneShot();
    // The burst is counted after a frame has stepped the particle system.
    Frames(1);
    EXPECT_GT(puff->systems[0]->particleCount(), 0);
}

TEST_F(CarAssemblyTest, PeerCallsBuildOnlyTheCarsOwnSlots) {
    BuilderAll* car = NewCar();
    auto* online = car->GetComponent<BuilderAllOnline>();
    // Puts a remote call together by hand, so the handlers can be tested without a room or a
    // connection.
    auto call = [](const char* method, std::vector<Rooms::CallArgument> args) {
        Rooms::RemoteCall c;
        c.method = method;
        c.args = std::move(args);
        return c;
    };
    // The two bytes are the slot and the id, here wheel 3 in slot 1. Their types matter: the
    // handler expects uint8_t values.
    online->rBuildPart(call("rBuildPart", {uint8_t(1), uint8_t(3)}));
    EXPECT_EQ(Record<AssetWheel>(car->PartMount(1)->objs[0])->id, 3);
    size_t parts = car->parts.size();
    // Slot 9 and paint slot 7 lie beyond what the car has. A handler that grew its lists to fit
    // would let a peer's call change their size, which the two checks below rule out.
    online->rBuildPart(call("rBuildPart", {uint8_t(9), uint8_t(0)}));
    online->rBuildPaint(call("rBuildPaint", {uint8_t(7), uint8_t(2)}));
    EXPECT_EQ(car->parts.size(), parts) << "a type beyond the slots is ignored";
    // An upper bound and not an exact size, so a paint list that is still empty passes as well.
    EXPECT_LE(car->paints.size(), 1u);
    online->rBuildPart(call("rBuildPart", {int32_t(0), int32_t(3)}));  // wrong argument types
    // A correct call straight after the wrong ones must still take effect, so the colour checked
    // below is 9.
    online->rBuildPaint(call("rBuildPaint", {uint8_t(0), uint8_t(9)}));
    EXPECT_EQ(car->paints[0], CarParts::Color(9)->color);
}

} // namespace
