/*
 * Runs the glow, light, animation and tint components on host objects and reads back what they
 * leave on materials, lights and animators. Each test creates a TestWorld, sets the components up
 * and steps frames of 1/60 s, so the expected values follow from frame counts. Fading values are
 * not clamped at their bounds, so the checks on them allow up to one step beyond.
 */
#include "util/LightFadeCtrl.hpp"
#include "util/LightPulse.hpp"
#include "util/MyGizmos.hpp"
#include "util/ShaderColorFadeCtrl.hpp"
#include "util/ShaderEmissionCtrl.hpp"
#include "util/SimpleAnimationPlayer.hpp"

#include "host/Animator.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Image.hpp"
#include "host/Light.hpp"
#include "host/Object.hpp"
#include "host/ScriptedRandomSource.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"
#include "support/TestWorld.hpp"
#include "util/Renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace test {
namespace {

using host::Color;
using host::Object;

constexpr float STEP_AT_60_HZ = 1.0f / 60.0f;

// The inverse of sRGB's curve, written from its definition, to read the applied value back.
float GammaToLinear(float value) {
    // The straight part also covers values below 0, which a pulse with a lower bound of 0 reaches
    // when it turns just past it; there pow could get a negative base and return NaN.
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// An object with an image and a renderer whose material has a white emission colour.
Object* Glowing(const char* name = "Glowing") {
    Object* object = Object::Create(name);
    object->AddComponent<host::Image>();
    auto material = std::make_shared<Material>("Glow");
    material->AddProperty(ShaderEmissionCtrl::EMISSION_COLOR_KEY, Color::white);
    object->AddComponent<Renderer>()->SetMaterial(material);
    return object;
}

// Red alone gives the brightness because the base colours read this way have red at 1. The result
// is linear, so it compares directly with emissionFromValue and emissionToValue.
float AppliedValue(const Object* object) {
    return GammaToLinear(
        object->GetComponent<Renderer>()->material()->GetColor(ShaderEmissionCtrl::EMISSION_COLOR_KEY).r);
}

// Expects `from` to be below `to`. fadeTime is the seconds for a change of 1.0, not for the whole
// range: 0.5 to 1.0 at 0.7 takes 0.35 s one way.
struct PulseCase {
    float from;
    float to;
    float fadeTime;
};

class ShaderEmissionPulse : public testing::TestWithParam<PulseCase> {};

TEST_P(ShaderEmissionPulse, MovesOnePerFadeTimeAndTurnsJustPastEachBound) {
    const PulseCase& pulse = GetParam();
    TestWorld world;
    Object* object = Glowing();
    auto* glow = object->AddComponent<ShaderEmissionCtrl>();
    glow->emissionFromValue = pulse.from;
    glow->emissionToValue = pulse.to;
    glow->fadeTime = pulse.fadeTime;
    glow->isLoop(true);
    world.Tick();
    glow->FadeIn();
    const float step = STEP_AT_60_HZ / pulse.fadeTime;
    std::vector<float> applied;
    for (int frame = 0; frame < 600; ++frame) {
        world.Tick();
        applied.push_back(AppliedValue(object));
    }
    int turns = 0;
    for (std::size_t i = 1; i < applied.size(); ++i) {
        const float change = std::abs(applied[i] - applied[i - 1]);
        // A plain frame moves by one step; the frame after a turn starts again from the bound.
        ASSERT_GE(change, step * 0.99f) << "frame " << i;
        // The overshoot is under one step and the restart from the bound adds one more, so two
        // steps are the limit; the extra 1% is for float rounding.
        ASSERT_LE(change, step * 2.01f) << "frame " << i;
        // Two neighbouring changes with opposite signs mean that the frame between them was the
        // extreme, so the peak is at i - 1. This needs two earlier frames, hence i >= 2.
        if (i >= 2 && (applied[i] - applied[i - 1]) * (applied[i - 1] - applied[i - 2]) < 0.0f) {
            ++turns;
            const float peak = applied[i - 1];
            const bool atTop = peak > (pulse.from + pulse.to) / 2.0f;
            if (atTop) {
                EXPECT_GE(peak, pulse.to - 1e-4f);
                EXPECT_LT(peak, pulse.to + step + 1e-4f);
            } else {
                EXPECT_LT(peak, pulse.from);
                EXPECT_GT(peak, pulse.from - step - 1e-4f);
            }
        }
    }
    // One cycle covers the range twice and turns twice; 600 frames are 10 s. For 0 to 2 at
    // fadeTime 1 a cycle is 4 s, which gives 5 turns. Overshoot at the bounds may shift the count
    // by one.
    const float cycleSeconds = 2.0f * (pulse.to - pulse.from) * pulse.fadeTime;
    EXPECT_NEAR(turns, std::floor(2.0f * 10.0f / cycleSeconds), 1.0f);
    // The renderer shows the material's emission on the image.
    EXPECT_EQ(
        object->GetComponent<host::Image>()->emission().r,
        object->GetComponent<Renderer>()->material()->GetColor(ShaderEmissionCtrl::EMISSION_COLOR_KEY).r);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ShaderEmissionPulse,
                         testing::Values(PulseCase{0.0f, 2.0f, 1.0f}, PulseCase{0.5f, 1.0f, 0.7f},
                                         PulseCase{0.2f, 0.9f, 0.35f}));

TEST(ShaderEmissionCtrl, StartsAtTheFromValueOnItsOwnMaterialAndStopFreezesTheGlow) {
    TestWorld world;
    Object* object = Glowing();
    // Holding the first material keeps its address in use, so a different pointer below proves a
    // separate material and not a reused address.
    const std::shared_ptr<Material> shared = object->GetComponent<Renderer>()->materials().front();
    auto* glow = object->AddComponent<ShaderEmissionCtrl>();
    glow->emissionFromValue = 0.5f;
    world.Tick();
    const Material* own = object->GetComponent<Renderer>()->material();
    EXPECT_NE(own, shared.get()) << "the glow must not reach other objects sharing the material";
    EXPECT_TRUE(own->IsKeywordEnabled(ShaderEmissionCtrl::EMISSION_KEY));
    EXPECT_NEAR(AppliedValue(object), 0.5f, 1e-4f);

    glow->FadeIn(Color(1.0f, 0.5f, 0.0f));
    world.TickFrames(30);
    glow->Stop();
    const Color frozen = own->GetColor(ShaderEmissionCtrl::EMISSION_COLOR_KEY);
    world.TickFrames(60);
    EXPECT_EQ(own->GetColor(ShaderEmissionCtrl::EMISSION_COLOR_KEY).r, frozen.r);
    // The ratio is the base colour's 0.5 / 1.0 on the stored values, so the brightness goes
    // through the curve before it scales the colour; a curve on each channel would give another
    // ratio.
    EXPECT_NEAR(frozen.g / frozen.r, 0.5f, 1e-5f) << "the new base colour is the one faded";

    // Without looping a fade in ends once at or past its bound, and the glow stays there.
    glow->FadeIn();
    world.TickFrames(200);
    EXPECT_EQ(glow->fade(), ShaderEmissionCtrl::Fade::None);
    EXPECT_GE(glow->emissionValue(), glow->emissionToValue);
}

TEST(LightFadeCtrl, FadesInFirstAndOutAfterWithoutClampingAndBrightensItsImage) {
    TestWorld world;
    Object* object = Object::Create("Lamp");
    auto* image = object->AddComponent<host::Image>();
    auto* light = object->AddComponent<host::Light>();
    light->SetIntensity(2.0f);
    auto* fade = object->AddComponent<LightFadeCtrl>();
    fade->fadeSpeed = 3.0f;
    fade->FadeOut();
    fade->FadeIn();
    std::vector<float> intensities;
    while (fade->isFadeIn() || fade->isFadeOut()) {
        world.Tick();
        intensities.push_back(light->intensity());
        // Ends the test if a fade flag never clears, as the loop would otherwise run for ever.
        ASSERT_LT(intensities.size(), 1000U);
    }
    // The first highest value splits the record. The peak + 1 below takes the peak itself into the
    // rising part, since the end of a range is left out.
    const auto peak = std::ranges::max_element(intensities);
    EXPECT_TRUE(std::is_sorted(intensities.begin(), peak + 1)) << "rising first";
    EXPECT_TRUE(std::is_sorted(peak, intensities.end(), std::greater<>())) << "falling after";
    EXPECT_GE(*peak, 2.0f);
    // At fadeSpeed 3 a frame adds 3 / 60 = 0.05, so the peak stays under 2.05.
    EXPECT_LT(*peak, 2.0f + 3.0f / 60.0f + 1e-4f);
    EXPECT_LE(intensities.back(), 0.0f) << "the last step passes zero: no clamping";

    light->SetIntensity(1.0f);
    const float dim = image->Glow().r;
    light->SetIntensity(2.0f);
    EXPECT_GT(image->Glow().r, dim);
}

TEST(LightPulse, RestsInTheDarkThenSwellsAndFadesForEver) {
    TestWorld world;
    Object* object = Object::Create("Lamp");
    object->AddComponent<host::Image>();
    // A top of 1.5, a speed of 3.0 per second and a rest of 0.5 s: that is 0.05 a frame, so 1.5 /
    // 0.05 = 30 frames each way and 90 frames a breath.
    LightPulse::Add(object, Color::white, 1.5f, 3.0f, 0.5f);
    auto* light = object->GetComponent<host::Light>();
    // Two breaths: each a rest of 30 frames, 30 frames up to 1.5 and 30 back down.
    std::vector<float> intensities;
    for (int i = 0; i < 200; ++i) {
        world.Tick();
        intensities.push_back(light->intensity());
    }
    const auto lit = [&](int from, int to) {
        return std::count_if(intensities.begin() + from, intensities.begin() + to,
                             [](float intensity) { return intensity > 0.0f; });
    };
    EXPECT_EQ(lit(0, 29), 0) << "dark from the start, through the first rest";
    // Only the first 110 frames are searched, as the second breath, lit from about frame 120,
    // reaches the same height.
    const auto peak = std::max_element(intensities.begin(), intensities.begin() + 110);
    EXPECT_NEAR(*peak, 1.5f, 0.05f + 1e-4f);
    EXPECT_NEAR(static_cast<double>(peak - intensities.begin()), 60.0, 2.0);
    EXPECT_TRUE(std::is_sorted(intensities.begin() + 30, peak + 1)) << "swelling";
    EXPECT_TRUE(std::is_sorted(peak, intensities.begin() + 90, std::greater<>())) << "fading";
    EXPECT_EQ(lit(95, 120), 0) << "the second rest";
    EXPECT_GT(lit(125, 200), 50) << "the second breath";
}

TEST(SimpleAnimationPlayer, PlaysAtExactlyItsSpeedOrARandomOneInRange) {
    TestWorld world;
    Object* fixed = Object::Create("Fixed");
    auto* animator = fixed->AddComponent<host::Animator>();
    auto* player = fixed->AddComponent<SimpleAnimationPlayer>();
    player->SetIsRandom(false);
    player->SetSpeed(0.7f);
    world.Tick();
    EXPECT_EQ(animator->speed(), 0.7f);

    std::vector<float> speeds;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        host::ScriptedRandomSource source({}, seed);
        // The scope stays open over the tick, so that a speed drawn on creation or in the first
        // frame comes from this seeded source.
        host::RandomSource::Scope scope(source);
        Object* object = Object::Create("Random");
        auto* randomAnimator = object->AddComponent<host::Animator>();
        object->AddComponent<SimpleAnimationPlayer>();
        world.Tick();
        speeds.push_back(randomAnimator->speed());
    }
    for (const float speed : speeds) {
        EXPECT_GE(speed, SimpleAnimationPlayer::MIN_RANDOM_SPEED);
        EXPECT_LE(speed, SimpleAnimationPlayer::MAX_RANDOM_SPEED);
    }
    // A constant speed inside the range would pass the loop above; the spread shows that it varies
    // with the seed.
    EXPECT_GT(*std::ranges::max_element(speeds) - *std::ranges::min_element(speeds), 0.3f);
}

TEST(Animator, AdvancesItsStripByFrameTimeTimesSpeedOnItsImage) {
    TestWorld world;
    Object* object = Object::Create("Strip");
    auto* image = object->AddComponent<host::Image>();
    auto* animator = object->AddComponent<host::Animator>();
    std::vector<std::shared_ptr<const host::Sprite>> frames;
    for (int i = 0; i < 4; ++i) {
        auto texture = std::make_shared<host::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255},
                                                       "test:frame" + std::to_string(i));
        frames.push_back(std::make_shared<host::Sprite>(texture, "frame"));
    }
    animator->SetClip(frames, 10.0f);
    animator->SetSpeed(0.5f);
    // 61 frames and not 60: 61 / 60 * 0.5 * 10 = 5.08, clear of the edge at exactly 5.0, where
    // rounding could still show the frame before.
    world.TickFrames(61);
    // Just past one second at half speed: frame 5 of a looping strip of 4.
    EXPECT_EQ(animator->frame(), 1U);
    EXPECT_EQ(image->sprite(), frames[1]);
    animator->SetSpeed(0.0f);
    world.TickFrames(30);
    EXPECT_EQ(animator->frame(), 1U);
}

TEST(ShaderColorFadeCtrl, SetsOnlyItsOwnSlotAndFadesAreNoOps) {
    TestWorld world;
    Object* object = Object::Create("Tinted");
    auto first = std::make_shared<Material>("First");
    auto second = std::make_shared<Material>("Second");
    first->AddProperty("_TintColor", Color::black);
    second->AddProperty("_TintColor", Color::black);
    object->AddComponent<Renderer>()->SetMaterials({first, second});
    auto* tint = object->AddComponent<ShaderColorFadeCtrl>();
    tint->colorProperty = "_TintColor";
    tint->matIndex = 1;
    tint->originColor = Color::green;
    world.Tick();
    EXPECT_EQ(tint->curColor().g, 1.0f);

    // Slot 0 is a real material with the same property, so the call is ignored because matIndex is
    // 1 and not for lack of a target.
    tint->UpdateColor(Color::red, 0);
    EXPECT_EQ(second->GetColor("_TintColor").r, 0.0f) << "another slot's colour is ignored";
    EXPECT_EQ(tint->curColor().g, 1.0f);
    tint->UpdateColor(Color::red, 1);
    EXPECT_EQ(second->GetColor("_TintColor").r, 1.0f);
    EXPECT_EQ(first->GetColor("_TintColor").r, 0.0f);
    tint->FadeIn();
    tint->FadeOut();
    world.TickFrames(120);
    EXPECT_EQ(second->GetColor("_TintColor").r, 1.0f);
}

TEST(EffectComponents, WithoutWhatTheyActOnLogOnceAndDoNothing) {
    TestWorld world;
    // The capture starts before the components are added, so a message logged while adding one is
    // counted too.
    host::HostLogCapture log;
    Object* bare = Object::Create("Bare");
    auto* glow = bare->AddComponent<ShaderEmissionCtrl>();
    auto* fade = bare->AddComponent<LightFadeCtrl>();
    bare->AddComponent<SimpleAnimationPlayer>();
    auto* tint = bare->AddComponent<ShaderColorFadeCtrl>();
    bare->AddComponent<MyGizmos>();
    // A looping glow has work in each frame, so a count of 1 after 120 frames shows that the
    // message isn't repeated.
    glow->isLoop(true);
    glow->FadeIn();
    fade->FadeIn();
    tint->UpdateColor(Color::red, 0);
    world.TickFrames(120);
    EXPECT_EQ(log.Count("ShaderEmissionCtrl on Bare"), 1U);
    EXPECT_EQ(log.Count("LightFadeCtrl on Bare"), 1U);
    EXPECT_EQ(log.Count("SimpleAnimationPlayer on Bare"), 1U);
    EXPECT_EQ(log.Count("ShaderColorFadeCtrl on Bare"), 1U);
    EXPECT_EQ(log.Count("MyGizmos"), 0U);
}

} // namespace
} // namespace test
