/*
 * Runs the icon catalogue, the gallery photo and the avatar picker against a tiny in-memory atlas
 * and database. IconsTest fills the shared singletons before a test and empties the static stores
 * afterwards; PickerTest adds a menu camera and a hand-built picker on top. Photos arrive through
 * Addressables on a later frame, so tests step the engine before they look at sprites.
 * Addressables::LoadedCount is the measure of whether loaded photos were given back.
 */
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/GalleryPicker.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/UICamera.h"
#include "game/core/AvatarSelection.h"
#include "game/core/DB.h"
#include "game/core/IconManager.h"
#include "game/core/NewUIHelper.h"
#include "game/core/PhoneGallery.h"
#include "game/core/Player.h"
#include "game/frontend/UIHelper.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;
using Engine::Assets::Addressables;

namespace {

// Six avatars (ids 0..5, listed out of order; 4 and 5 not selectable), colours of two types and
// two flags, all as sprites of one small atlas.
class IconsTest : public RoadvexTest::EngineTest {
protected:
    // As a member, the folder exists before SetUp runs and outlives TearDown.
    RoadvexTest::TempDataFolder dir;
    DB* db = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // The player and the gallery photo are cached in statics, so both are dropped before and
        // after a test to keep one test's values out of the next.
        Player::ForgetCache();
        PhoneGallery::ClearCache();
        auto atlas = std::make_shared<UI::SpriteAtlas>("Test");
        for (const char* n : {"A0", "A1", "A2", "A3", "A4", "A5", "TUR", "_Default"})
            atlas->Add(std::make_shared<UI::Sprite>(UI::Sprite{n, nullptr, Rect(0, 0, 8, 8)}));
        UI::Atlases::Register(atlas);
        // An entry maps an address such as A0 to the path Test/A0, whose first part is the name of
        // the atlas registered above. The two lists of names must stay alike, or an address would
        // lead to no sprite.
        for (const char* n : {"A0", "A1", "A2", "A3", "A4", "A5", "TUR", "_Default"})
            Addressables::AddEntry({n, "Sprite", std::string("Test/") + n});
        db = DB::ins();
        db->avatars = std::make_shared<AssetDataList>();
        for (int id : {3, 0, 5, 1, 4, 2}) {
            auto a = std::make_shared<AssetAvatar>();
            a->id = id;
            // The reference must spell an address from the catalogue, so id 3 asks for A3.
            a->photo = Assets::AssetReference("A" + std::to_string(id));
            a->canBeSelectable = id < 4;
            db->avatars->list.push_back(a);
        }
        db->colors = std::make_shared<AssetDataList>();
        struct C {
            int id;
            AssetColor_N::Type type;
        } colors[] = {{7, AssetColor_N::Type::TrafficColor}, {2, AssetColor_N::Type::Logo}, {3, AssetColor_N::Type::TrafficColor}};
        for (auto c : colors) {
            auto col = std::make_shared<AssetColor_N>();
            col->id = c.id;
            col->type = c.type;
            // The red channel carries the id, so a test can tell which colour came back: id 2
            // gives 0.2.
            col->color = Color(0.1f * c.id, 0, 0, 1);
            db->colors->list.push_back(col);
        }
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The catalogue, picture path and permission are static too. Permission goes back to
        // Granted because one test leaves the Denied state in between, and later tests store
        // photos.
        Addressables::ClearCatalogue();
        Player::ForgetCache();
        PhoneGallery::ClearCache();
        GalleryPicker::ClearImagePath();
        GalleryPicker::SetPermission(GalleryPermission::Granted);
    }
    // Writes a real 16 by 16 PNG, four bytes a pixel, makes it the picker's answer and runs the
    // selection without a callback. Afterwards PhoneGallery holds a photo as if the player had
    // chosen one.
    void StorePhoto() {
        Image img;
        img.width = img.height = 16;
        img.pixels.assign(16 * 16 * 4, 90);
        auto file = dir.Path() / "pick.png";
        Files::WriteAtomic(file, *ImageCodec::EncodePng(img));
        GalleryPicker::SetImagePath(file);
        PhoneGallery::SelectAvatar(nullptr);
    }
};

TEST_F(IconsTest, CataloguesAnswerSortedAndFiltered) {
    std::vector<int> ids;
    for (auto& a : db->GetAvatars()) ids.push_back(a->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ids.clear();
    for (auto& c : db->GetColors(AssetColor_N::Type::TrafficColor)) ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 7}));
    // Unknown ids are treated differently: a colour gives null, while an avatar falls back to a
    // selectable one so there is a picture to show.
    EXPECT_EQ(db->GetColor(9), nullptr);
    EXPECT_EQ(db->GetAvatar(42)->id, 0) << "an unknown id shows the first selectable avatar";
    auto* icons = IconManager::ins();
    EXPECT_FLOAT_EQ(icons->GetLogoColor(2).r, 0.2f);
    EXPECT_TRUE(icons->GetLogoColor(9) == Color::white());
    for (int i = 0; i < 20; ++i) {
        int id = icons->GetRandomAvatarId();
        EXPECT_TRUE(id >= 0 && id < 4) << id;
        int c = icons->GetRandomColorId(AssetColor_N::Type::TrafficColor);
        EXPECT_TRUE(c == 3 || c == 7);
    }
    LogCapture log;
    // No Lamp colour exists, so the filtered list is empty. This call and the one after the
    // avatars are cleared each log the message once, which makes the count 2.
    EXPECT_EQ(icons->GetRandomColorId(AssetColor_N::Type::Lamp), -1);
    db->avatars->list.clear();
    EXPECT_EQ(icons->GetRandomAvatarId(), -1);
    EXPECT_EQ(log.Count("Cannot select a random item from an empty list"), 2u);
}

TEST_F(IconsTest, TheGalleryPhotoStandsInForThePlayersOwnAvatarOnly) {
    auto* icons = IconManager::ins();
    UI::SpritePtr own, opponent;
    StorePhoto();
    int before = Addressables::LoadedCount();
    // The second argument tells whether the avatar belongs to an opponent. With false the stored
    // photo wins whatever the id, and the callback runs inside the call, so no frame is needed
    // before the check.
    icons->GetAvatar(2, false, [&](UI::SpritePtr s) { own = s; });
    ASSERT_NE(own, nullptr) << "at once";
    EXPECT_EQ(Addressables::LoadedCount(), before) << "nothing loaded";
    UI::SpritePtr again;
    icons->GetAvatar(3, false, [&](UI::SpritePtr s) { again = s; });
    EXPECT_EQ(again, own) << "one sprite per stored picture";
    // For an opponent the photo is ignored and A2 is loaded, which takes a frame. This load is the
    // one that ReleaseAvatar must give back to return to the starting count.
    icons->GetAvatar(2, true, [&](UI::SpritePtr s) { opponent = s; });
    Frames(1);
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->name, "A2");
    icons->ReleaseAvatar(2);
    EXPECT_EQ(Addressables::LoadedCount(), before);
}

TEST_F(IconsTest, FlagsFallBackToTheDefault) {
    auto* icons = IconManager::ins();
    std::vector<std::string> got;
    for (const char* code : {"TUR", "XYZ"})
        icons->GetFlag(code, [&](Assets::AsyncOperationHandle<UI::Sprite> h, UI::SpritePtr s) {
            // The callback is handed the load handle and has to release it itself. XYZ has no
            // entry, so its callback receives the _Default sprite.
            got.push_back(s->name);
            Addressables::Release(h);
        });
    Frames(3);
    EXPECT_EQ(got, (std::vector<std::string>{"TUR", "_Default"}));
}

class PickerTest : public IconsTest {
protected:
    AvatarSelection* picker = nullptr;
    UI::UICamera* menuCamera = nullptr;
    void SetUp() override {
        IconsTest::SetUp();
        Player::ins().Avatar = 2;
        menuCamera = GameObject::Create("Menu UI Camera")->AddComponent<UI::UICamera>();
        // Holds activation back until the scope ends, so the picker wakes with its canvas, grid
        // and template already assigned.
        ActivationBatch batch;
        auto* go = GameObject::Create("Picker");
        picker = go->AddComponent<AvatarSelection>();
        picker->avatarSelectionCanvas = GameObject::Create("Overlay", go->transform());
        picker->avatarContent = GameObject::Create("Grid", picker->avatarSelectionCanvas->transform())->transform();
        // The template is a name plus a function that builds one cell on an empty object. The cell
        // ends up inactive with its frame hidden.
        picker->cellTemplate = {"AvatarCell", [](GameObject& root) {
                                    auto* cell = root.AddComponent<AvatarItem>();
                                    cell->avatarImage = root.AddComponent<UI::Image>();
                                    cell->selectionFrame = GameObject::Create("Frame", root.transform());
                                    cell->selectionFrame->SetActive(false);
                                    cell->button = root.AddComponent<Utilities::UI::UIElement>();
                                    root.SetActive(false);
                                }};
    }
    // Repeats the steps of opening in order: show the canvas, build the cells, then switch off the
    // UI cameras, which disables menuCamera.
    void Open() {
        picker->avatarSelectionCanvas->SetActive(true);
        picker->Prepare();
        NewUIHelper::ins()->DeactivateUICameras();
    }
    // Passing true includes inactive cells, so the result does not depend on whether a cell is
    // shown.
    std::vector<AvatarItem*> Cells() { return picker->avatarContent->gameObject()->GetComponentsInChildren<AvatarItem>(true); }
    AvatarItem* Marked() {
        for (auto* c : Cells())
            if (c->selected()) return c;
        return nullptr;
    }
};

TEST_F(PickerTest, OpeningMarksTheStoredAvatarAndTappingMovesTheMark) {
    Open();
    EXPECT_FALSE(menuCamera->enabled());
    ASSERT_EQ(Cells().size(), 4u) << "selectable avatars only";
    ASSERT_NE(Marked(), nullptr);
    EXPECT_EQ(Marked()->id, 2);
    Frames(1);
    EXPECT_EQ(Cells()[0]->avatarImage->sprite->name, "A0");
    // Cells follow the sorted ids, so index 3 is avatar 3. The tap changes the picker's choice but
    // not the stored avatar, which is still 2 after the back key.
    Cells()[3]->button->clickEvent.Invoke();
    EXPECT_EQ(Marked()->id, 3);
    EXPECT_EQ(picker->selectedAvatarId, 3);

    UIHelper::OnBackButton();  // the back key closes the picker without confirming
    EXPECT_FALSE(picker->avatarSelectionCanvas->activeSelf());
    EXPECT_TRUE(menuCamera->enabled());
    EXPECT_EQ(Player::ins().Avatar, 2);
    // Destroyed cells leave the hierarchy at the end of the frame, so the grid is empty after this
    // step and not before.
    Frames(1);
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(Addressables::LoadedCount(), 0) << "every photo given back";

    Open();
    EXPECT_EQ(Cells().size(), 4u) << "rebuilt";
}

TEST_F(PickerTest, ConfirmingACatalogueAvatarDropsTheGalleryPhoto) {
    StorePhoto();
    Open();
    Cells()[1]->button->clickEvent.Invoke();
    picker->SelectButton();
    EXPECT_EQ(Player::ins().Avatar, 1);
    EXPECT_EQ(PhoneGallery::GetAvatar(), nullptr);
    // Dropping the cached player forces a fresh read, so a value that lived in memory alone would
    // be lost here.
    Player::ForgetCache();
    EXPECT_EQ(Player::ins().Avatar, 1) << "saved";
}

TEST_F(PickerTest, APhotoArrivingAfterTheCloseIsGivenBackAtOnce) {
    Open();
    picker->CloseCanvas();  // before the loads complete on the next frame
    Frames(2);
    // A load that finishes with no cell left to show it must still be released, or the count would
    // stay above 0.
    EXPECT_EQ(Addressables::LoadedCount(), 0);
}

TEST_F(PickerTest, RefusedStorageWarnsFirstOnceThenAgainAndASuccessResetsTheCount) {
    // The two texts differ so that the log reveals which key was chosen.
    Localization::LoadTable(Json::parse(R"({"English": {"StorageWarning1": "Allow photos", "StorageWarning2": "Photos are still off"}})"));
    LogCapture log;
    GalleryPicker::SetPermission(GalleryPermission::Denied);
    picker->SelectAvatar();
    EXPECT_TRUE(log.Contains("Allow photos"));
    picker->SelectAvatar();
    picker->SelectAvatar();
    // Three refusals in a row: the first uses StorageWarning1 and the next two StorageWarning2, so
    // the second text appears twice while the count reaches 3.
    EXPECT_EQ(log.Count("Photos are still off"), 2u);
    EXPECT_EQ(Player::ins().StorageDenyCount, 3);
    GalleryPicker::SetPermission(GalleryPermission::Granted);
    // No picture path is set in this test, so being granted access is enough to reset the count.
    picker->SelectAvatar();
    EXPECT_EQ(Player::ins().StorageDenyCount, 0);
    Localization::Clear();
}

} // namespace
