#pragma once

#include "Colour.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace scenes {

// How a shape is filled and outlined. Every painted object carries the theme's outline colour, which is
// what makes the scenes read as one illustrator's hand.
struct Style {
    std::optional<Colour> fill;
    std::optional<Colour> stroke;
    double strokeWidth = 0.0;
    double opacity = 1.0;
    // A paint server such as "url(#sky)"; used instead of `fill` when set.
    std::string fillRef;

    static Style Fill(const Colour& fill, double opacity = 1.0);
    static Style Outlined(const Colour& fill, const Colour& stroke, double width);
    static Style Line(const Colour& stroke, double width);
};

// Builds one SVG document of a fixed size. Numbers are written with two decimals so that the same
// scene gives the same bytes on every machine.
class SvgWriter {
public:
    SvgWriter(int width, int height);

    // Gradients and other definitions; `body` is raw SVG placed inside <defs>.
    void Define(std::string_view body);
    void BeginGroup(std::string_view transform, double opacity = 1.0);
    void EndGroup();

    void Rect(double x, double y, double w, double h, const Style& style, double radius = 0.0);
    void Circle(double cx, double cy, double r, const Style& style);
    void Ellipse(double cx, double cy, double rx, double ry, const Style& style);
    void Path(std::string_view d, const Style& style);
    void Line(double x1, double y1, double x2, double y2, const Style& style);

    // The finished document, with the definitions first.
    std::string Document() const;

    // The same drawing viewed through another window of it (used for the theme covers).
    static std::string Reframe(const std::string& document, double x, double y, double size);

    static std::string Number(double value);
    // Path data of a closed polygon through the points x0, y0, x1, y1, ...
    static std::string PolygonPath(std::initializer_list<double> xy);

private:
    void Shape(std::string_view element, const Style& style);

    int _width;
    int _height;
    std::string _defs;
    std::string _body;
    int _depth = 0;
};

} // namespace scenes
