#pragma once

#include "host/Color.hpp"
#include "host/Object.hpp"
#include "util/Renderer.hpp"

#include <memory>
#include <string_view>

class Material;

// Colours and materials of renderers (see `Renderer`).
namespace ObjectUtil {

// Material `matIndex` of the renderer: its main colour when `property` is empty, else the named colour
// property if the material has it. An index outside the material list does nothing.
void ChangeMeshRendererColor(Renderer* renderer, int matIndex, host::Color color, std::string_view property);
// The same on the renderer's first material.
void ChangeMeshRendererColor(Renderer* renderer, host::Color color, std::string_view property);
// The same for every renderer of the object and its descendants.
void ChangeAllMeshRendererColor(host::Object* obj, host::Color color, std::string_view property);
// Every renderer of the object and its descendants gets `material` in its first slot.
void ChangeRendererMaterial(host::Object* obj, const std::shared_ptr<Material>& material);

} // namespace ObjectUtil
