/*
 * Sets up a canvas with backdrop, logo and spinner, then hands the last two to the component that
 * drives them; both piece builders take a parent, so another screen can reuse them.
 */
#include "scenes/LogoScene.hpp"

#include "framework/Intro.hpp"
#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenPieces.hpp"
#include "util/GlowPulse.hpp"

namespace {
// The mark breathes: a warm glow that swells and fades while the game loads.
constexpr float GLOW_PEAK = 0.35f;
constexpr float GLOW_FADE_TIME = 3.0f;
} // namespace

void LogoScene::Build() {
    host::Object* canvas = host::Object::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    // Added first, so it draws behind the logo and spinner.
    ScreenPieces::Backdrop(canvas);
    host::Object* logo = BuildLogo(canvas);
    host::Object* spinner = BuildSpinner(canvas);
    canvas->AddComponent<Intro>()->SetParts(logo, spinner);
}

host::Object* LogoScene::BuildLogo(host::Object* parent) {
    // Both children fit the 600-high box: the mark's top is at 90 + 200 = 290, the name's bottom
    // at -190 - 85 = -275.
    host::Object* logo = ScreenPieces::Node(parent, "Vantu", {0.0f, 60.0f}, {900.0f, 600.0f});
    logo->AddComponent<host::CanvasGroup>();
    host::Object* mark =
        ScreenPieces::Icon(logo, "Mark", {0.0f, 90.0f}, 400.0f, ScreenArtwork::LOGO, host::Color::white)
            ->gameObject();
    GlowPulse::Add(mark, Palette::GOLD, GLOW_PEAK, GLOW_FADE_TIME);
    ScreenPieces::Title(logo, "Name", {0.0f, -190.0f}, {900.0f, 170.0f}, "Duplora");
    return logo;
}

host::Object* LogoScene::BuildSpinner(host::Object* parent) {
    // Its top, -380 + 50 = -330, stays 90 units below the logo box's bottom, 60 - 300 = -240.
    return ScreenPieces::Icon(parent, "LoadingSpinner", {0.0f, -380.0f}, 100.0f, ScreenArtwork::SPINNER,
                              Palette::TEXT_LIGHT_SOFT)
        ->gameObject();
}
