#pragma once

#include "host/Color.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>

// A surface description for the toolkit's 3D-style operations: a main colour, named colour
// properties and switched keywords. The game draws no meshes; the model is here so that the object
// utilities and effect components keep their meaning (and tests can check it).
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    host::Color color() const { return _color; }
    void SetColor(host::Color color) { _color = color; }

    // A material has the properties it was given; setting an unknown property adds nothing.
    void AddProperty(std::string name, host::Color value) { _colors[std::move(name)] = value; }
    bool HasProperty(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    // Transparent black for a property the material does not have.
    host::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, host::Color value);

    void EnableKeyword(std::string keyword) { _keywords.insert(std::move(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return _keywords.find(keyword) != _keywords.end();
    }

private:
    std::string _name;
    host::Color _color = host::Color::white;
    std::map<std::string, host::Color, std::less<>> _colors;
    std::set<std::string, std::less<>> _keywords;
};
