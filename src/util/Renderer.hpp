#pragma once

#include "host/Component.hpp"
#include "util/Material.hpp"

#include <memory>
#include <vector>

// A component that gives its object materials, in slots (drawn through the object's image). A material may be
// shared by several renderers; changing it changes all of them.
class Renderer : public host::Component {
public:
    // The keyword that switches a material's emission on, and its colour property.
    static constexpr const char* EMISSION_KEY = "_EMISSION";
    static constexpr const char* EMISSION_COLOR_KEY = "_EmissionColor";

    const std::vector<std::shared_ptr<Material>>& materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }

    // The first slot's material; absent when the renderer has none.
    Material* material() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    // Puts `material` in the first slot (adding the slot when there is none).
    void SetMaterial(std::shared_ptr<Material> material);

    // Shows the first slot's emission on the object's image, which the renderer draws as an additive
    // glow: "_EmissionColor" while the material's "_EMISSION" keyword is on, none otherwise. Called
    // by whoever changes the material (the effect components); an object without an image shows none.
    void Refresh() const;

private:
    std::vector<std::shared_ptr<Material>> _materials;
};
