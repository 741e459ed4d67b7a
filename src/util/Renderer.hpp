#pragma once

#include "host/Component.hpp"
#include "util/Material.hpp"

#include <memory>
#include <vector>

// A component that gives its object materials, in slots. A material may be shared by several
// renderers; changing it changes all of them.
class Renderer : public host::Component {
public:
    const std::vector<std::shared_ptr<Material>>& materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }

    // The first slot's material; absent when the renderer has none.
    Material* material() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    // Puts `material` in the first slot (adding the slot when there is none).
    void SetMaterial(std::shared_ptr<Material> material);

private:
    std::vector<std::shared_ptr<Material>> _materials;
};
