/*
 * Turns JSON lists of car parts into prefabs, and those into the part databases of MnAssets.
 * RegisterCatalogue reads the files, keeps the checked tables in Registered and registers a prefab
 * builder for each entry. InstallCatalogue then instantiates the prefabs under one inactive root
 * and sorts their records by kind. Registering has to come first, since installing reads only the
 * kept tables. A bad entry or file is logged and left out, and the others still load.
 */
#include "content/cars/CarCatalogue.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "game/race/AssetColor.h"
#include "content/cars/CarFrame.h"
#include "game/core/MnAssets.h"

using Engine::Json;

namespace Content::Cars {

namespace {

struct KindInfo {
    PartKind kind;
    const char* file;
    const char* prefix;
};
// ReadCatalogue returns its tables in this order. The file names must end in .json, because it
// cuts off the last five characters to get the resource name.
constexpr KindInfo kKinds[] = {{PartKind::Body, "Bodies.json", "Body_"},
                               {PartKind::Wheel, "Wheels.json", "Wheel_"},
                               {PartKind::Color, "Colors.json", "Color_"},
                               {PartKind::Exhaust, "Exhausts.json", "Exhaust_"},
                               {PartKind::LightSet, "Lights.json", "LightSet_"}};

// A kind without a row falls back to the Body row and would then share the Body_ names, so a new
// kind needs its row in kKinds.
const KindInfo& Info(PartKind kind) {
    for (auto& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

// A catalogue file is small; anything larger is not one of ours.
constexpr size_t kMaxFileBytes = 1u << 20;

// Answers false only for a value that is there but is not a number. In that case, as with a
// missing key, out is left untouched.
bool ReadNumber(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;  // missing: keeps the default
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// The components are gathered in c first, so a bad list leaves out unchanged. Alpha starts at 1:
// [0.2, 0.4, 0.6] gives an opaque colour.
bool ReadColor(const Json& j, const char* key, Engine::Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() < 3 || it->size() > 4) return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) return false;
        c[i] = (*it)[i].get<float>();
    }
    out = Engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

// Fills `e` from `j`; answers why the entry is bad, or nothing.
std::string Check(const Json& j, CatalogueEntry& e) {
    // The entry is filled while it is being checked, so after a failure it is half written and has
    // to be dropped, as ParseTable does. A number written as 7.0 is not a whole number here.
    auto id = j.find("id");
    if (id == j.end() || !id->is_number_integer()) return "no whole-number id";
    long long v = id->get<long long>();
    // 255 would still fit the uint8_t, but it is refused, so no entry carries it.
    if (v < 0 || v >= 255) return "id outside 0..254";
    e.id = uint8_t(v);
    if (auto n = j.find("assetName"); n != j.end()) {
        if (!n->is_string()) return "assetName is not text";
        e.assetName = n->get<std::string>();
    }
    if (auto p = j.find("price"); p != j.end()) {
        if (!p->is_number_integer()) return "price is not a whole number";
        long long price = p->get<long long>();
        // Compared while still a long long: 3000000000 is refused here instead of wrapping to a
        // negative price in the cast.
        if (price < 0 || price > INT32_MAX) return "price out of range";
        e.price = int32_t(price);
    }
    if (auto t = j.find("tier"); t != j.end()) {
        if (!t->is_number_integer() || t->get<long long>() < 0 || t->get<long long>() > 255) return "tier is not 0..255";
        e.tier = uint8_t(t->get<long long>());
    }
    switch (e.kind) {
    case PartKind::Body: {
        if (auto g = j.find("giftLevel"); g != j.end()) {
            if (!g->is_number_integer() || g->get<long long>() < -1 || g->get<long long>() > INT32_MAX) return "giftLevel out of range";
            e.giftLevel = int32_t(g->get<long long>());
        }
        auto perf = j.find("perfInfos");
        if (perf == j.end() || !perf->is_array() || perf->size() < 3) return "fewer than three perfInfos";
        for (auto& p : *perf) {
            if (!p.is_object()) return "a perfInfo is not an object";
            Game::PerfInfo info;
            if (!ReadNumber(p, "value", info.value)) return "a perfInfo value is not a number";
            if (auto n = p.find("name"); n != p.end() && n->is_string()) info.name = n->get<std::string>();
            e.perfInfos.push_back(info);
        }
        auto gears = j.find("gearInfos");
        if (gears == j.end() || !gears->is_array() || gears->empty()) return "no gearInfos";
        for (auto& g : *gears) {
            if (!g.is_object()) return "a gear is not an object";
            Game::GearInfo gear;
            // ReadNumber accepts a missing key, so the two speeds are tested for presence first.
            // The acceleration may be missing and then keeps its default.
            if (!g.contains("minSpeed") || !g.contains("maxSpeed") || !ReadNumber(g, "minSpeed", gear.minSpeed) ||
                !ReadNumber(g, "maxSpeed", gear.maxSpeed) || !ReadNumber(g, "acceleration", gear.acceleration))
                return "a gear lacks its numbers";
            if (!(gear.minSpeed < gear.maxSpeed)) return "a gear with minSpeed not below maxSpeed";
            e.gearInfos.push_back(gear);
        }
        if (auto s = j.find("shape"); s != j.end()) {
            if (!s->is_object()) return "shape is not an object";
            BodyShape& b = e.shape;
            // Each key writes straight into the entry's shape and a missing one keeps the default.
            // The limits below therefore judge the merged shape: a length of 0.6 given alone fails
            // if the default cabinLength is greater.
            for (auto [key, field] : {std::pair{"length", &b.length}, {"width", &b.width}, {"height", &b.height},
                                      {"cabinLength", &b.cabinLength}, {"cabinOffset", &b.cabinOffset},
                                      {"cabinHeight", &b.cabinHeight}, {"roofTaper", &b.roofTaper}, {"noseDrop", &b.noseDrop}})
                if (!ReadNumber(*s, key, *field)) return std::string("shape ") + key + " is not a number";
            if (b.length < 0.5f || b.length > 2 || b.width < 0.2f || b.width > 1 || b.height <= 0 || b.height > 0.5f ||
                b.cabinLength <= 0 || b.cabinLength > b.length || b.cabinHeight <= 0 || b.cabinHeight > 0.5f ||
                b.roofTaper <= 0 || b.roofTaper > 1.2f)
                return "shape numbers outside a car";
            if (auto sp = s->find("spoiler"); sp != s->end() && sp->is_boolean()) b.spoiler = sp->get<bool>();
        }
        break;
    }
    case PartKind::Wheel:
        if (auto sp = j.find("spokes"); sp != j.end()) {
            if (!sp->is_number_integer() || sp->get<long long>() < 3 || sp->get<long long>() > 12) return "spokes is not 3..12";
            e.spokes = int(sp->get<long long>());
        }
        if (!ReadColor(j, "color", e.color)) return "color is not three or four numbers";
        break;
    case PartKind::Color:
        if (!ReadColor(j, "color", e.color)) return "color is not three or four numbers";
        if (!ReadColor(j, "tintColor", e.tintColor)) return "tintColor is not three or four numbers";
        break;
    case PartKind::Exhaust:
    case PartKind::LightSet:
        break;
    }
    return {};
}

std::vector<CatalogueTable>& Registered() {
    static std::vector<CatalogueTable> tables;
    return tables;
}

void FillRecord(Game::AssetBaseM& r, const CatalogueEntry& e) {
    r.id = e.id;
    r.assetName = e.assetName;
    r.price = e.price;
    r.tier = e.tier;
}

// Runs each time the prefab is instantiated. It puts the asset record on the root, where
// InstallCatalogue looks for it, and then builds the geometry; a Color has a record only.
void BuildPart(Engine::GameObject& root, const CatalogueEntry& e) {
    switch (e.kind) {
    case PartKind::Body: {
        auto* body = root.AddComponent<Game::AssetBody>();
        FillRecord(*body, e);
        body->giftLevel = e.giftLevel;
        body->perfInfos = e.perfInfos;
        body->gearInfos = e.gearInfos;
        BuildBody(root, e.id, e.shape);
        break;
    }
    case PartKind::Wheel:
        FillRecord(*root.AddComponent<Game::AssetWheel>(), e);
        BuildWheel(root, e.id, e.spokes, e.color);
        break;
    case PartKind::Color: {
        auto* c = root.AddComponent<Game::AssetColor>();
        FillRecord(*c, e);
        c->color = e.color;
        c->tintColor = e.tintColor;
        break;
    }
    case PartKind::Exhaust:
        FillRecord(*root.AddComponent<Game::AssetExhaust>(), e);
        BuildExhaust(root, e.id);
        break;
    case PartKind::LightSet:
        FillRecord(*root.AddComponent<Game::AssetLight>(), e);
        BuildLightSet(root, e.id);
        break;
    }
}

} // namespace

// Ids are unique only within one table, so the prefix keeps a wheel 3 (Wheel_3) apart from a body
// 3 (Body_3).
std::string CatalogueEntry::PrefabName() const { return Info(kind).prefix + std::to_string(id); }

CatalogueTable ParseTable(PartKind kind, std::string_view file, std::string_view text) {
    CatalogueTable table;
    table.file = std::string(file);
    std::string error;
    auto json = Engine::ParseJson(text, &error);
    if (!json || !json->is_array()) {
        Engine::Debug::LogError("Catalogue: " + table.file + " is not a list of entries" + (error.empty() ? "" : ": " + error) +
                                "; its table is empty");
        return table;
    }
    // Set as soon as the text proves to be a list, so an empty list, or one with all its entries
    // skipped, still counts as readable.
    table.readable = true;
    std::set<uint8_t> ids;
    for (size_t i = 0; i < json->size(); ++i) {
        const Json& j = (*json)[i];
        CatalogueEntry e;
        e.kind = kind;
        std::string why = j.is_object() ? Check(j, e) : "not an object";
        // The id is claimed only after the entry has passed Check. A faulty entry 4 does not block
        // a good entry 4 after it, while of two good ones the first wins.
        if (why.empty() && !ids.insert(e.id).second) why = "the id is taken";
        if (!why.empty()) {
            std::string name = j.is_object() && j.contains("id") ? j["id"].dump() : "#" + std::to_string(i);
            Engine::Debug::LogError("Catalogue: " + table.file + ": entry " + name + " skipped: " + why);
            ++table.skipped;
            continue;
        }
        table.entries.push_back(std::move(e));
    }
    return table;
}

std::vector<CatalogueTable> ReadCatalogue() {
    std::vector<CatalogueTable> out;
    for (auto& k : kKinds) {
        std::string name = std::string("Catalogue/") + k.file;
        auto path = Engine::Resources::PathFor(name.substr(0, name.size() - 5), ".json");
        auto text = path ? Engine::Files::ReadText(*path, kMaxFileBytes) : std::nullopt;
        // A missing path and a failed read end up here alike. The empty table is still added, so
        // the result has one table for each row of kKinds.
        if (!text) {
            Engine::Debug::LogError("Catalogue: cannot read " + name + "; its table is empty");
            CatalogueTable empty;
            empty.file = k.file;
            out.push_back(std::move(empty));
            continue;
        }
        out.push_back(ParseTable(k.kind, k.file, *text));
    }
    return out;
}

void RegisterCatalogue() {
    Registered() = ReadCatalogue();
    for (auto& table : Registered())
        for (auto& e : table.entries) {
            // The builder holds its own copy of the entry. A reference into the table would dangle
            // once a later RegisterCatalogue replaces the tables.
            CatalogueEntry entry = e;
            Engine::SceneManager::RegisterPrefab({entry.PrefabName(), [entry](Engine::GameObject& root) { BuildPart(root, entry); }});
        }
}

void InstallCatalogue(Game::MnAssets* assets) {
    static Engine::Ref<Engine::GameObject> root;
    if (!assets) assets = Game::MnAssets::ins();
    if (!assets) return;
    // A repeated call for the same assets does nothing. An assets object without dbParts gets
    // through, and the templates are then built afresh under the existing root.
    if (root && assets->dbParts) return;
    if (!root) {
        auto* go = Engine::GameObject::Create("Car Catalogue");
        // Templates never wake: their records are read, their copies drive.
        go->SetActive(false);
        Engine::DontDestroyOnLoad(go);
        root = go;
    }
    // Walks a copy of the child list, because destroying a child changes the list itself. Without
    // this clearing, a second install would leave the old templates beside the new ones.
    for (auto* child : std::vector<Engine::Transform*>(root->transform()->children()))
        Engine::Object::DestroyImmediate(child->gameObject());
    auto parts = std::make_shared<Game::DBM1>();
    // Slot 0 holds the bodies and slot 1 the wheels, as the switch below relies on.
    parts->db0 = {std::make_shared<Game::DBM0>(), std::make_shared<Game::DBM0>()};
    auto colors = std::make_shared<Game::DBM0>(), exhausts = std::make_shared<Game::DBM0>(), lights = std::make_shared<Game::DBM0>();
    for (auto& table : Registered())
        for (auto& e : table.entries) {
            auto* copy = Engine::Instantiate(e.PrefabName(), root->transform());
            if (!copy) continue;
            copy->SetName(e.PrefabName());
            Engine::Ref<Game::AssetMainM> record(copy->GetComponent<Game::AssetMainM>());
            // Records are added in file order, so a place in the list is not an id: entries with
            // ids 5 and 2 end up at places 0 and 1.
            switch (e.kind) {
            case PartKind::Body: parts->db0[0]->assets.push_back(record); break;
            case PartKind::Wheel: parts->db0[1]->assets.push_back(record); break;
            case PartKind::Color: colors->assets.push_back(record); break;
            case PartKind::Exhaust: exhausts->assets.push_back(record); break;
            case PartKind::LightSet: lights->assets.push_back(record); break;
            }
        }
    // Handed over only when the lists are full, and before LoadCarSaves, which needs the bodies.
    assets->dbParts = parts;
    assets->dbColors = colors;
    assets->dbExhaust = exhausts;
    assets->dbLights = lights;
    if (const auto* frame = Engine::SceneManager::FindPrefab(kCarPrefab)) assets->baseAvatar = *frame;
    // One car save per body id, now that the bodies are known.
    assets->LoadCarSaves();
}

} // namespace Content::Cars
