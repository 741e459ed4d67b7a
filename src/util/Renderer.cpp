#include "util/Renderer.hpp"

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
}
