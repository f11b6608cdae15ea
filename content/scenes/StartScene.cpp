/*
 * Builds the opening scene: a sunny showroom behind the title, the managers that last the whole
 * run, a hidden terms dialog and the hook that follows a sign-in. RegisterStartScene only hands
 * SceneManager a lambda, and the building happens when the scene loads. There a pending reset
 * comes first, then the backdrop, the managers, the terms and the social hook. Click and sign-in
 * handlers test their references or look objects up when they fire, so they cope with an object
 * that is gone by then.
 */
#include "content/scenes/StartScene.h"

#include <cmath>

#include "content/Content.h"
#include "content/cars/CarCatalogue.h"
#include "content/scenes/CoreSceneParts.h"
#include "content/scenes/ServiceObjects.h"
#include "content/scenes/ShowroomScene.h"
#include "content/ui/CoreCatalogue.h"
#include "content/ui/UIKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/AudioSourceX.h"
#include "game/core/DB.h"
#include "game/core/IconManager.h"
#include "game/core/LoaderHelper.h"
#include "game/core/MnApplication.h"
#include "game/core/MnAssets.h"
#include "game/core/MnAudio.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "social/VarnuSocial.h"
#include "game/core/MnQuality.h"
#include "game/core/NewUIHelper.h"
#include "game/core/OpenUrl.h"
#include "game/core/TermsOfService.h"
#include "services/SettingsManager.h"

using namespace Engine;

namespace Content {

namespace {
// Swings the camera slowly around the parked cars.
class StartCameraDrift : public Component {
    ROADVEX_TYPE(StartCameraDrift)
public:
    Vector3 pivot{0.4f, 0.9f, 6.0f};
    float radius = 13.0f;
    // A full turn takes 360 / 6 = 60 seconds.
    float degreesPerSecond = 6.0f;
    float angle = 210.0f;
    void Update() override {
        angle += degreesPerSecond * Time::deltaTime();
        float rad = angle * Mathf::Deg2Rad;
        // The camera keeps a height of 0.9 + 2.4 = 3.3. At 210 degrees the sine is -0.5 and the
        // cosine about -0.87, which puts it near x = 0.4 - 6.5 = -6.1 and z = 6 - 11.3 = -5.3.
        transform()->SetPosition(pivot + Vector3(std::sin(rad) * radius, 2.4f, std::cos(rad) * radius));
        transform()->LookAt(pivot);
    }
};

void BuildBackdrop() {
    ShowroomOptions o;
    o.hour = 10.5f;
    o.weather = Game::WeatherType::Sunny;
    o.warmUpShaders = false;  // the backdrop's weather never changes
    BuildShowroom(o);
    // BuildShowroom has to run before this, as the camera is found by name. If there is none, the
    // title still appears but nothing drifts.
    if (auto* cam = GameObject::Find("Main Camera")) cam->AddComponent<StartCameraDrift>();
    using namespace UIKit;
    auto* canvas = Canvas("Start Canvas");
    // A soft band keeps the title readable over bright sky and buildings.
    Panel(Node("Title Band", canvas, Vector2(0, 222), Vector2(1280, 170)), Color(0.05f, 0.06f, 0.08f, 0.45f), "");
    // The title spans heights 200 to 300 and the tagline 165 to 205, both within the band's 137 to
    // 307. Moving either one may mean resizing the band.
    Label("Title", canvas, "ROADVEX", 72, Vector2(0, 250), Vector2(900, 100), UI::TextAnchor::MiddleCenter, Colors::text);
    Label("Tagline", canvas, "Endless road. Heavy traffic.", 26, Vector2(0, 185), Vector2(900, 40), UI::TextAnchor::MiddleCenter, Colors::accent);
}

Ref<Game::AudioSourceX> Sound(GameObject* parent, const std::string& name, const char* clip, bool loop) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    // A null name leaves the source without a clip; the music source is made that way because its
    // tracks are kept in a list.
    if (clip) source->SetClip(AudioClip::LoadResource(clip));
    return go->AddComponent<Game::AudioSourceX>();
}

void BuildAudio(Game::MnAudio* audio) {
    audio->button = Sound(audio->gameObject(), "Button", "Audio/Click", false);
    audio->cashShot = Sound(audio->gameObject(), "CashShot", "Audio/CashShot", false);
    audio->cashLoop = Sound(audio->gameObject(), "CashLoop", "Audio/CashLoop", true);
    audio->musicSource = Sound(audio->gameObject(), "Music", nullptr, false);
    // A track that fails to load is left out, so the list has no null entries but can be shorter.
    // If the first failed, the second would take index 0.
    for (const char* track : {"Audio/MusicMenu", "Audio/MusicDrive"})
        if (auto clip = AudioClip::LoadResource(track)) audio->musics.push_back(clip);
}

void BuildTerms() {
    using namespace UIKit;
    // The component has its own object outside the canvas, so hiding the canvas at the end does
    // not deactivate it.
    auto* go = GameObject::Create("TermsOfService");
    auto* terms = go->AddComponent<Game::TermsOfService>();
    auto* helper = go->AddComponent<Game::LoaderHelper>();
    helper->levelNo = kMainMenu;
    terms->loader = helper;

    auto* canvas = Canvas("Terms Canvas", 10);
    Panel(Node("Dim", canvas, {0, 0}, {1280, 720}), Color(0, 0, 0, 0.45f), "");
    auto* card = Node("Terms Panel", canvas, {0, -40}, {720, 400});
    Panel(card, Colors::panel);
    LocalizedLabel("Header", card, "TermsHeader", 32, {0, 150}, {660, 50})->color = Colors::accent;
    LocalizedLabel("Text", card, "TermsText", 22, {0, 50}, {640, 120});
    struct Link {
        const char* name;
        const char* key;
        const char* url;
        float x;
    } links[] = {{"TermsLink", "TermsOfUse", "https://roadvex.example/terms", -160},
                 {"PrivacyLink", "PrivacyPolicy", "https://roadvex.example/privacy", 160}};
    for (auto& l : links) {
        auto* button = Button(l.name, card, "", {l.x, -50}, {280, 48}, Colors::panelLight);
        button->GetComponentInChildren<UI::RichText>()->gameObject()->AddComponent<UI::LocalizedText>()->SetKey(l.key);
        auto* open = button->gameObject()->AddComponent<Game::OpenUrl>();
        open->Url = l.url;
        // The listener outlives this function, so it holds a Ref and tests it at each click
        // instead of keeping the bare pointer.
        Ref<Game::OpenUrl> ref(open);
        button->clickEvent.AddListener([ref] {
            if (ref) ref->Open();
        });
    }
    auto* next = Button("ContinueButton", card, "", {0, -140}, {300, 60});
    next->GetComponentInChildren<UI::RichText>()->gameObject()->AddComponent<UI::LocalizedText>()->SetKey("Continue");
    Ref<Game::TermsOfService> ref(terms);
    next->clickEvent.AddListener([ref] {
        if (ref) ref->ContinueButton();
    });
    canvas->SetActive(false);
    terms->termsOfServiceCanvas = canvas;
}
// The account client is made once a run; the games-service adapter signs it in (the stored
// session, or a guest) after the games service. Every successful sign-in is followed by the
// suspension check with the wallet's cash.
void SignInToSocial() {
    using Varnu::SocialApi::VarnuSocial;
    // Has to be read before ins(), which can create the client and so change the answer.
    bool fresh = VarnuSocial::Find() == nullptr;
    auto* social = VarnuSocial::ins();
    // When the scene loads again the client already exists, and leaving here keeps the login
    // handler from being added a second time.
    if (!social || !fresh) return;
    VarnuSocial::OnLoginSuccess([] {
        // Both are looked up at each sign-in, not captured, so the check gets the cash held at
        // that moment, or 0 without a wallet.
        auto* facade = VarnuSocial::Find();
        auto* wallet = Game::MnPlayer::Find();
        if (facade) facade->BanControl(wallet ? wallet->playerSave.cash : 0);
    });
}
} // namespace

// The order carries dependencies: the settings are loaded before the debug flag is taken from
// them, and the car catalogue is installed once the asset manager exists. Put a new manager after
// whatever it reads.
void BuildLastingManagers() {
        // The debug log first, so the lines of the managers' creation reach its panel.
        auto* debug = BuildDebugPanel(false);
        auto* app = GameObject::Create("MnApplication")->AddComponent<Game::MnApplication>();
        app->fullScreen = false;  // the desktop window
        app->targetFPS = 60;
        app->VSync = 1;
        GameObject::Create("MnQuality")->AddComponent<Game::MnQuality>();
        GameObject::Create("MnAssets")->AddComponent<Game::MnAssets>();
        Cars::InstallCatalogue();  // the bodies, parts and car frame the asset manager hands out
        GameObject::Create("MnPlayer")->AddComponent<Game::MnPlayer>();
        BuildAudio(GameObject::Create("MnAudio")->AddComponent<Game::MnAudio>());
        auto* settings = GameObject::Create("SettingsManager")->AddComponent<Utilities::SettingsManager>();
        settings->LoadSettings();
        // Without a settings object the flag is false. The panel already exists by now, so only
        // its mode is set late.
        debug->debugMode = settings->settings() && settings->settings()->DebugLog;
        auto* db = GameObject::Create("DB")->AddComponent<Game::DB>();
        db->avatars = AvatarCatalogue();
        db->colors = ColorCatalogue();
        GameObject::Create("IconManager")->AddComponent<Game::IconManager>();
        GameObject::Create("NewUIHelper")->AddComponent<Game::NewUIHelper>();

        BuildLoader();
        BuildSceneManagers();
        BuildServiceObjects();
        BuildPopup();
}

void RegisterStartScene() {
    SceneManager::RegisterScene(kStart, "Start", [](Scene&) {
        // A reset asked for before the last quit wipes everything before anything reads it.
        Game::MnPlayer::ResetGame();
        BuildBackdrop();
        BuildLastingManagers();
        BuildTerms();
        SignInToSocial();
    });
}

} // namespace Content
