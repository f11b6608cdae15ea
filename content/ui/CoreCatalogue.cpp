/*
 * Fills the game's avatar and colour lists in code, with no data file. Each call makes a new list
 * with new items, so a change to one returned list doesn't reach another.
 */
#include "content/ui/CoreCatalogue.h"

#include "game/core/AssetAvatar.h"
#include "game/core/AssetColor_N.h"

namespace Content {

// The photo is a reference by address, such as "Avatars/Avatar3". GeneratedSprites registers
// sprites under these addresses for 0 to 5, so a larger count here needs more pictures there.
std::shared_ptr<Game::AssetDataList> AvatarCatalogue() {
    auto list = std::make_shared<Game::AssetDataList>();
    for (int id = 0; id < 6; ++id) {
        auto a = std::make_shared<Game::AssetAvatar>();
        a->id = id;
        a->assetName = "Avatar" + std::to_string(id);
        a->photo = Engine::Assets::AssetReference("Avatars/Avatar" + std::to_string(id));
        // Ids 0 to 3 can be picked; 4 and 5 can't.
        a->canBeSelectable = id < 4;
        list->list.push_back(a);
    }
    return list;
}

// Both kinds share one list, so ids must differ across them: logos start at 0, traffic colours at
// 10. The first logo colour costs 0, the others 250 or 500.
std::shared_ptr<Game::AssetDataList> ColorCatalogue() {
    using Type = Game::AssetColor_N::Type;
    struct Row {
        int id;
        Type type;
        Engine::Color color;
        int price;
    } rows[] = {
        {0, Type::Logo, Engine::Color(0.98f, 0.49f, 0.13f, 1), 0},
        {1, Type::Logo, Engine::Color(0.20f, 0.60f, 0.95f, 1), 250},
        {2, Type::Logo, Engine::Color(0.22f, 0.74f, 0.44f, 1), 250},
        {3, Type::Logo, Engine::Color(0.90f, 0.24f, 0.24f, 1), 500},
        {10, Type::TrafficColor, Engine::Color(0.92f, 0.92f, 0.94f, 1), 0},
        {11, Type::TrafficColor, Engine::Color(0.12f, 0.12f, 0.14f, 1), 0},
        {12, Type::TrafficColor, Engine::Color(0.62f, 0.64f, 0.68f, 1), 0},
        {13, Type::TrafficColor, Engine::Color(0.55f, 0.10f, 0.12f, 1), 0},
        {14, Type::TrafficColor, Engine::Color(0.14f, 0.26f, 0.52f, 1), 0},
        {15, Type::TrafficColor, Engine::Color(0.85f, 0.72f, 0.20f, 1), 0},
        {16, Type::TrafficColor, Engine::Color(0.20f, 0.45f, 0.30f, 1), 0},
        {17, Type::TrafficColor, Engine::Color(0.80f, 0.40f, 0.15f, 1), 0},
    };
    auto list = std::make_shared<Game::AssetDataList>();
    for (auto& r : rows) {
        auto c = std::make_shared<Game::AssetColor_N>();
        c->id = r.id;
        c->type = r.type;
        c->color = r.color;
        c->price = r.price;
        list->list.push_back(c);
    }
    return list;
}

} // namespace Content
