/*
 * Hangs a renderer with a freshly made material and a looping emission fade on one object.
 */
#include "util/GlowPulse.hpp"

#include "host/Object.hpp"
#include "util/Material.hpp"
#include "util/Renderer.hpp"
#include "util/ShaderEmissionCtrl.hpp"

#include <memory>

void GlowPulse::Add(host::Object* object, host::Color color, float peak, float fadeTime) {
    auto material = std::make_shared<Material>(object->name() + "Glow");
    // Added as a property first, since Material's named SetColor ignores names the material does
    // not have.
    material->AddProperty(ShaderEmissionCtrl::EMISSION_COLOR_KEY, color);
    object->AddComponent<Renderer>()->SetMaterial(std::move(material));
    auto* glow = object->AddComponent<ShaderEmissionCtrl>();
    glow->emissionFromValue = 0.0f;
    glow->emissionToValue = peak;
    glow->fadeTime = fadeTime;
    glow->isLoop(true);
    glow->FadeIn();
}
