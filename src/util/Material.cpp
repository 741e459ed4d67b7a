/*
 * Reads and overwrites named colours, searching the map by view without building a string.
 */
#include "util/Material.hpp"

host::Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? host::Color(0.0f, 0.0f, 0.0f, 0.0f) : found->second;
}

void Material::SetColor(std::string_view name, host::Color value) {
    // Indexing with `[]` would insert an unknown name and turn `HasProperty` true.
    if (const auto found = _colors.find(name); found != _colors.end()) {
        found->second = value;
    }
}
