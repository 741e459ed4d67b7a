// What the effect components and the glow cost.
//
// BM_EmissionFrame / BM_LightFadeFrame: one frame of many objects each with a pulsing emission glow
// (or a fading light); the counter `per_component` is the frame's time divided among them (it
// includes the frame's own fixed cost). Target: under 1 us each.
// BM_DrawImages/glow:0, /glow:1 and /glow:2: a headless 1920x1080 frame of 200 overlapping upright
// sprite images (a 160x160 ramp, a quarter see-through) with the software renderer: plain, each
// glowing, and plain but tinted. Target: a glowing frame under twice a plain one.

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/HostLog.hpp"
#include "host/Image.hpp"
#include "host/Light.hpp"
#include "host/ManualClock.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"
#include "host/sdl/FontLocator.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlRenderBackend.hpp"
#include "util/LightFadeCtrl.hpp"
#include "util/Material.hpp"
#include "util/Renderer.hpp"
#include "util/ShaderEmissionCtrl.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int COMPONENTS = 2000;
constexpr int IMAGES = 200;

struct World {
    World() {
        host::HostLog::SetStandardErrorEnabled(false);
        auto owned = std::make_unique<host::ManualClock>();
        clock = owned.get();
        app = std::make_unique<host::Application>(std::move(owned));
    }
    void Tick() {
        clock->Advance(1.0 / 60.0);
        app->Tick();
    }
    host::ManualClock* clock = nullptr;
    std::unique_ptr<host::Application> app;
};

void BM_EmissionFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < COMPONENTS; ++i) {
        host::Object* object = host::Object::Create("Glow");
        object->AddComponent<host::Image>();
        auto material = std::make_shared<Material>();
        material->AddProperty(ShaderEmissionCtrl::EMISSION_COLOR_KEY, host::Color::white);
        object->AddComponent<Renderer>()->SetMaterial(material);
        auto* glow = object->AddComponent<ShaderEmissionCtrl>();
        glow->isLoop(true);
        glow->FadeIn();
    }
    for (auto _ : state) {
        world.Tick();
    }
    state.counters["per_component"] = benchmark::Counter(
        COMPONENTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmissionFrame);

void BM_LightFadeFrame(benchmark::State& state) {
    World world;
    std::vector<LightFadeCtrl*> fades;
    for (int i = 0; i < COMPONENTS; ++i) {
        host::Object* object = host::Object::Create("Lamp");
        object->AddComponent<host::Image>();
        object->AddComponent<host::Light>()->SetIntensity(1000.0f);
        fades.push_back(object->AddComponent<LightFadeCtrl>());
        fades.back()->FadeIn();
    }
    for (auto _ : state) {
        world.Tick();
    }
    state.counters["per_component"] = benchmark::Counter(
        COMPONENTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LightFadeFrame);

std::shared_ptr<host::Sprite> Ramp(int side) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128,
                                     static_cast<std::uint8_t>(x < side / 4 ? 0 : 255)});
        }
    }
    return std::make_shared<host::Sprite>(
        std::make_shared<host::Texture>(side, side, std::move(rgba), "bench:ramp"), "ramp");
}

void BM_DrawImages(benchmark::State& state) {
    // 0 plain, 1 glowing, 2 plain but tinted (the tint takes SDL's slower copy, as the glow does).
    const bool glowing = state.range(0) == 1;
    const bool tinted = state.range(0) == 2;
    host::Result<std::unique_ptr<host::SdlDisplay>> opened =
        host::SdlDisplay::Open(host::SdlDisplay::Mode::HEADLESS);
    if (!opened) {
        state.SkipWithError(opened.Error().message.c_str());
        return;
    }
    const std::unique_ptr<host::SdlDisplay>& display = *opened;
    World world;
    world.app->SetRenderBackend(
        std::make_unique<host::SdlRenderBackend>(*display, host::FontLocator::DefaultFont()));
    world.app->SetScreenSize({static_cast<float>(host::SdlDisplay::HEADLESS_WIDTH),
                              static_cast<float>(host::SdlDisplay::HEADLESS_HEIGHT)});
    host::Object* canvas = host::Object::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    const std::shared_ptr<host::Sprite> sprite = Ramp(160);
    for (int i = 0; i < IMAGES; ++i) {
        host::Object* object = host::Object::Create("Image", canvas);
        object->SetLocalPosition(
            {static_cast<float>(i % 20) * 90.0f - 860.0f, static_cast<float>(i / 20) * 90.0f - 420.0f});
        object->SetSize({160.0f, 160.0f});
        auto* image = object->AddComponent<host::Image>();
        image->SetSprite(sprite);
        if (tinted) {
            image->SetColor(host::Color(0.9f, 0.8f, 0.7f));
        }
        if (glowing) {
            image->SetEmission(host::Color(0.3f, 0.2f, 0.1f));
        }
    }
    for (auto _ : state) {
        world.Tick();
    }
}
BENCHMARK(BM_DrawImages)->ArgName("glow")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
