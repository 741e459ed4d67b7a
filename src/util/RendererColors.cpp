/*
 * Recolours or replaces renderer materials, on one renderer or a whole subtree. The colour calls
 * end in the indexed overload, which changes the Material itself, so other renderers sharing it
 * change too.
 */
#include "util/RendererColors.hpp"

#include "util/Material.hpp"

namespace ObjectUtil {

void ChangeMeshRendererColor(Renderer* renderer, int matIndex, host::Color color, std::string_view property) {
    const auto& materials = renderer->materials();
    // The null test comes last because it needs a valid index; with two materials, 1 can pass and
    // 2 returns.
    if (matIndex < 0 || static_cast<std::size_t>(matIndex) >= materials.size() ||
        materials[matIndex] == nullptr) {
        return;
    }
    Material& material = *materials[matIndex];
    if (property.empty()) {
        material.SetColor(color);
    } else if (material.HasProperty(property)) {
        material.SetColor(property, color);
    }
}

void ChangeMeshRendererColor(Renderer* renderer, host::Color color, std::string_view property) {
    ChangeMeshRendererColor(renderer, 0, color, property);
}

void ChangeAllMeshRendererColor(host::Object* obj, host::Color color, std::string_view property) {
    for (Renderer* renderer : obj->GetComponentsInChildren<Renderer>(true)) {
        ChangeMeshRendererColor(renderer, color, property);
    }
}

void ChangeRendererMaterial(host::Object* obj, const std::shared_ptr<Material>& material) {
    // Inactive objects are included, and the renderers found share the one material instead of
    // getting copies.
    for (Renderer* renderer : obj->GetComponentsInChildren<Renderer>(true)) {
        renderer->SetMaterial(material);
    }
}

} // namespace ObjectUtil
