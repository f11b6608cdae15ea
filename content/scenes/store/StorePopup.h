#pragma once
// The store popup's product buttons: one per product of the store table, each with its amount
// labels ("ItemName", "ItemName2", "ItemName3", "VehicleName"), price ("txtPrice") and buy label
// ("btnBuy"), and a restore button that only iOS shows.
namespace Engine {
class GameObject;
}
namespace Game {
class UIStore;
}

namespace Content {

Game::UIStore* BuildStorePopup(Engine::GameObject* popup);

} // namespace Content
