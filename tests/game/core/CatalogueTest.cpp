/*
 * Checks the catalogue tables: lookup by id, index, order, name and at random, for flat tables and
 * for tables split by type. Each flat table carries a cursor, curIndex, which lookups move and
 * GetByOrder steps from, so the result of a call can depend on the one before it. An unknown id or
 * name gives the first entry, while id 255 and the empty name mean none. Further tests cover
 * record paths, paint records and the mapping of languages to country codes.
 */
#include "game/core/CatalogueTables.h"
#include "game/core/PaintBase.h"
#include "game/core/Regions.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"

#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialization/RecordWriter.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {
// Component entries live on game objects and need a running engine. The plain tests use shared
// assets and do without it.
class CatalogueScene : public RoadvexTest::EngineTest {};

std::shared_ptr<DB0> Table(std::initializer_list<uint8_t> ids) {
    auto t = std::make_shared<DB0>();
    for (auto id : ids) t->assets.push_back(std::make_shared<AssetMain>(id, "e" + std::to_string(id)));
    return t;
}
// Compares addresses, not ids, so it tells which slot was returned. Null gives -1 and an entry
// that is not in the table gives -99, so neither passes for a real position.
int IndexOf(DB0& t, AssetMain* e) {
    for (size_t i = 0; i < t.assets.size(); ++i)
        if (t.assets[i].get() == e) return int(i);
    return e ? -99 : -1;
}
} // namespace

TEST(Catalogue, CursorRules) {
    enum Op { ById, ByIndex, ByOrder };
    // Three entries, cursor starting where each case says. Index 7 is 7 % 3 = 1. For -4, C++ gives
    // -4 % 3 = -1, so the count must be added to reach 2. The reserved id sets the cursor to -1,
    // which makes a step of 1 land on the first entry.
    struct Case { const char* name; int startCursor; Op op; int arg; int entry; int cursor; } cases[] = {
        {"order wraps from the last to the first", 2, ByOrder, 1, 0, 0},
        {"order steps back", 1, ByOrder, -1, 0, 0},
        {"negative order reduces to a non-negative index", 0, ByOrder, -1, 2, 2},
        {"index modulo the count", 0, ByIndex, 7, 1, 1},
        {"negative index", 0, ByIndex, -4, 2, 2},
        {"found id", 0, ById, 30, 2, 2},
        {"unknown id gives the first entry", 2, ById, 99, 0, 0},
        {"reserved id gives nothing", 1, ById, 255, -1, -1},
        {"order after the reserved id starts at the first", -1, ByOrder, 1, 0, 0},
    };
    for (auto& c : cases) {
        auto t = Table({10, 20, 30});
        t->curIndex = c.startCursor;
        AssetMain* e = c.op == ById ? t->GetByID(uint8_t(c.arg)) : c.op == ByIndex ? t->GetByIndex(c.arg) : t->GetByOrder(c.arg);
        EXPECT_EQ(IndexOf(*t, e), c.entry) << c.name;
        EXPECT_EQ(t->curIndex, c.cursor) << c.name;
    }
}

TEST(Catalogue, EmptyTablesGoneEntriesAndTheSharedCursor) {
    DB0 empty;
    EXPECT_FALSE(empty.GetByID(3));
    EXPECT_EQ(empty.curIndex, 0);
    EXPECT_FALSE(empty.GetByIndex(5));
    // With no entries there is no count to reduce by, so the index is kept as given. Dividing by
    // the count here would be a division by zero.
    EXPECT_EQ(empty.curIndex, 5);
    EXPECT_FALSE(empty.GetRandom());

    // A missing entry is skipped by the search and reads as no entry by index.
    auto t = Table({1, 2});
    // The gap still takes up a position, so the entry with id 2 moves from index 1 to index 2.
    t->assets.insert(t->assets.begin(), nullptr);
    EXPECT_EQ(IndexOf(*t, t->GetByID(2)), 2);
    EXPECT_FALSE(t->GetByIndex(0));

    // Two users of one table share its cursor.
    auto shared = Table({5, 6, 7});
    DB0& garage = *shared;
    DB0& spawner = *shared;
    // Id 6 puts the cursor at 1, so the step made through the other reference goes on to 2. Code
    // that walks a shared table must expect others to move its place.
    garage.GetByID(6);
    EXPECT_EQ(IndexOf(*shared, spawner.GetByOrder(1)), 2);

    for (int i = 0; i < 20; ++i) {
        auto* e = shared->GetRandom();
        ASSERT_TRUE(e);
        // A random draw moves the cursor as well, so a later step by order goes on from the drawn
        // entry.
        EXPECT_EQ(IndexOf(*shared, e), shared->curIndex);
    }
}

TEST(Catalogue, ReplaceRefusesASlotOutsideTheTable) {
    auto t = Table({0, 1});
    Engine::LogCapture log;
    EXPECT_TRUE(t->Replace(1, std::make_shared<AssetMain>(1, "new")));
    EXPECT_EQ(t->assets[1]->assetName, "new");
    // Slot 2 is one past the end. Replace does not grow the table; it returns false and logs the
    // slot.
    EXPECT_FALSE(t->Replace(2, std::make_shared<AssetMain>(2, "past the end")));
    EXPECT_EQ(t->assets.size(), 2u);
    EXPECT_TRUE(log.Contains("no slot 2"));
}

TEST_F(CatalogueScene, ComponentEntriesThatAreGoneAreSkipped) {
    DBM0 levels;
    std::vector<AssetMainM*> made;
    for (uint8_t id : {3, 4, 5}) {
        auto* go = Engine::GameObject::Create("level" + std::to_string(id));
        auto* c = go->AddComponent<AssetMainM>();
        c->id = id;
        levels.assets.emplace_back(c);
        made.push_back(c);
    }
    // Destroying the object leaves its slot in the table as a gap. The later entries do not move
    // up, so index 2 is still the third one made.
    Engine::Object::DestroyImmediate(made[0]->gameObject());
    EXPECT_EQ(levels.GetByID(4), made[1]);
    EXPECT_EQ(levels.GetByID(3), nullptr) << "the first entry is gone: an unknown id finds nothing";
    EXPECT_EQ(levels.GetByIndex(2), made[2]);
}

// These concepts ask only whether the calls compile, so the absence of a method can be checked by
// static_assert, without running anything.
template <class T> concept HasRandomDraw = requires(T t) { t.GetRandom(); };
template <class T> concept HasFlatLookups = requires(T t, uint8_t id) { t.GetByID(id); t.GetByIndex(0); t.GetByOrder(1); };

TEST(Catalogue, TypedTablesAndNames) {
    DB1 parts;
    // Type 0 holds ids 0 and 1, type 1 holds ids 1 and 4. Id 1 is in both, so an id means
    // something only together with its type.
    parts.db0 = {Table({0, 1}), Table({1, 4})};
    EXPECT_EQ(parts.GetByID(1, 4)->id, 4) << "searches only the wheels";
    EXPECT_EQ(parts.GetByID(0, 4)->id, 0) << "bodies have no 4: the first body";
    EXPECT_FALSE(parts.GetByID(2, 0)) << "no table for type 2";
    // Index 3 wraps to 3 % 2 = 1, the entry with id 4, and leaves that table's cursor there. The
    // step below then wraps to index 0, id 1, so these two checks depend on their order.
    EXPECT_EQ(parts.GetByIndex(1, 3)->id, 4);
    EXPECT_EQ(parts.GetByOrder(1, 1)->id, 1);
    // A typed table answers only by type: the flat lookups and the random draw are not there.
    static_assert(HasRandomDraw<DB0> && !HasRandomDraw<DB1> && !HasRandomDraw<DBM1> && !HasRandomDraw<DBS1>);
    static_assert(HasFlatLookups<DB0> && !HasFlatLookups<DB1> && !HasFlatLookups<DBM1> && !HasFlatLookups<DBS1>);

    DBS0 regions;
    for (auto [n, id] : {std::pair{"Turkey", 1}, std::pair{"Japan", 2}}) {
        auto r = std::make_shared<AssetRegion>();
        r->name = n;
        r->id = uint8_t(id);
        regions.assets.push_back(r);
    }
    EXPECT_EQ(regions.GetByName("Japan")->id, 2);
    // The empty name acts like the reserved id: no entry, and the cursor goes to -1. An unknown
    // name gives the first region instead.
    EXPECT_FALSE(regions.GetByName(""));
    EXPECT_EQ(regions.curIndex, -1);
    EXPECT_EQ(regions.GetByName("Mars")->id, 1);
    DBS1 byType;
    byType.db0 = {std::make_shared<DBS0>(regions)};
    EXPECT_EQ(byType.GetByName(0, "Japan")->id, 2);
    EXPECT_FALSE(byType.GetByName(1, "Japan"));
}

TEST(Catalogue, RecordFilePathsAndPaint) {
    RoadvexTest::TempDataFolder dir;
    std::string path = StPlayerPrefs::Path("CarSave_0");
    EXPECT_EQ(path, (dir.Path() / "CarSave_0.save").string());
    EXPECT_FALSE(StPlayerPrefs::Get("CarSave_0"));
    // A name that would lead out of the data folder is refused, and nothing is stored.
    EXPECT_FALSE(StPlayerPrefs::Set("../escape", {1}));

    PaintBase paint;
    paint.diffuse = Engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    auto back = StSerializer::DeserializeObj<PaintBase>(StSerializer::SerializeObj(paint));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->diffuse.b, 0.3f);
    // A record with the class name and no members, so the reader has to leave each field at the
    // value the constructor gave it.
    auto bare = StSerializer::DeserializeObj<PaintBase>(Engine::RecordWriter::Write(Engine::RecordObject("PaintBase")));
    ASSERT_TRUE(bare);
    EXPECT_FLOAT_EQ(bare->diffuse.r, 1.0f) << "a missing key keeps the white default";
}

TEST(Regions, LanguagesToCountryCodes) {
    // Several languages may share one code, and a language without an entry, the empty string
    // included, gives "000" and not an error.
    struct Case { const char* language; const char* code; } cases[] = {
        {"Basque", "USA"}, {"English", "USA"}, {"Dutch", "BEL"}, {"ChineseSimplified", "CHN"},
        {"ChineseTraditional", "CHN"}, {"Turkish", "TUR"}, {"Unknown", "000"}, {"Hindi", "000"}, {"", "000"},
    };
    for (auto& c : cases) EXPECT_EQ(Regions::ToRegionCodeISO3(c.language), c.code) << c.language;
    EXPECT_EQ(Regions::regionCodeISO3().size(), 43u);
}
