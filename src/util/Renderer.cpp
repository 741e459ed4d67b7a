/*
 * Replaces the first material slot and copies that material's emission to the object's image.
 */
#include "util/Renderer.hpp"

#include "host/Image.hpp"
#include "host/Object.hpp"

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
}

void Renderer::Refresh() const {
    host::Image* image = gameObject()->GetComponent<host::Image>();
    const Material* first = material();
    // Without a first material the image keeps the emission it last had.
    if (image == nullptr || first == nullptr) {
        return;
    }
    // Black adds nothing to an additive glow.
    image->SetEmission(first->IsKeywordEnabled(EMISSION_KEY) ? first->GetColor(EMISSION_COLOR_KEY)
                                                             : host::Color::black);
}
