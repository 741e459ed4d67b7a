#include "scenes/LogoScene.hpp"

#include "framework/Intro.hpp"
#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "screens/ScreenArtwork.hpp"
#include "screens/ScreenPieces.hpp"
#include "util/Material.hpp"
#include "util/Renderer.hpp"
#include "util/ShaderEmissionCtrl.hpp"

#include <memory>

namespace {

// The mark breathes: a warm glow that swells and fades while the game loads.
constexpr float GLOW_FROM = 0.0f;
constexpr float GLOW_TO = 0.35f;
constexpr float GLOW_FADE_TIME = 3.0f;

void AddGlow(host::Object* mark) {
    auto material = std::make_shared<Material>("LogoGlow");
    material->AddProperty(ShaderEmissionCtrl::EMISSION_COLOR_KEY, Palette::GOLD);
    mark->AddComponent<Renderer>()->SetMaterial(std::move(material));
    auto* glow = mark->AddComponent<ShaderEmissionCtrl>();
    glow->emissionFromValue = GLOW_FROM;
    glow->emissionToValue = GLOW_TO;
    glow->fadeTime = GLOW_FADE_TIME;
    glow->isLoop(true);
    glow->FadeIn();
}

} // namespace

void LogoScene::Build() {
    host::Object* canvas = host::Object::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    ScreenPieces::Backdrop(canvas);
    host::Object* logo = BuildLogo(canvas);
    host::Object* spinner = BuildSpinner(canvas);
    canvas->AddComponent<Intro>()->SetParts(logo, spinner);
}

host::Object* LogoScene::BuildLogo(host::Object* parent) {
    host::Object* logo = ScreenPieces::Node(parent, "Vantu", {0.0f, 60.0f}, {900.0f, 600.0f});
    logo->AddComponent<host::CanvasGroup>();
    host::Object* mark =
        ScreenPieces::Icon(logo, "Mark", {0.0f, 90.0f}, 400.0f, ScreenArtwork::LOGO, host::Color::white)
            ->gameObject();
    AddGlow(mark);
    ScreenPieces::Title(logo, "Name", {0.0f, -190.0f}, {900.0f, 170.0f}, "Duplora");
    return logo;
}

host::Object* LogoScene::BuildSpinner(host::Object* parent) {
    return ScreenPieces::Icon(parent, "LoadingSpinner", {0.0f, -380.0f}, 100.0f, ScreenArtwork::SPINNER,
                              Palette::TEXT_LIGHT_SOFT)
        ->gameObject();
}
