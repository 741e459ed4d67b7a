/*
 * Builds SVG text by appending to two strings, one for definitions and one for the drawing, which
 * Document joins under a single root element. The drawing calls format their geometry and hand it
 * to Shape, which adds the attributes from the Style and closes the element. Elements land in call
 * order, so later shapes paint over earlier ones. Each BeginGroup needs its EndGroup before
 * Document is called.
 */
#include "SvgWriter.hpp"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace scenes {

Style Style::Fill(const Colour& fill, double opacity) {
    Style style;
    style.fill = fill;
    style.opacity = opacity;
    return style;
}

Style Style::Outlined(const Colour& fill, const Colour& stroke, double width) {
    Style style;
    style.fill = fill;
    style.stroke = stroke;
    style.strokeWidth = width;
    return style;
}

// The fill stays empty, so Shape writes fill="none" and an open path is not filled in.
Style Style::Line(const Colour& stroke, double width) {
    Style style;
    style.stroke = stroke;
    style.strokeWidth = width;
    return style;
}

SvgWriter::SvgWriter(int width, int height) : _width(width), _height(height) {}

std::string SvgWriter::Number(double value) {
    char text[32];
    const double rounded = std::round(value * 100.0) / 100.0;
    // A tiny negative such as -0.001 rounds to -0.0, which equals 0.0 and is replaced, so the text
    // is 0 and not -0.
    std::snprintf(text, sizeof text, "%.2f", rounded == 0.0 ? 0.0 : rounded);
    std::string result = text;
    // The point ahead of the two decimals stops this loop, so 100.00 keeps the zeros of its whole
    // part.
    while (result.back() == '0') {
        result.pop_back();
    }
    if (result.back() == '.') {
        result.pop_back();
    }
    return result;
}

// The points 0, 0, 10, 0, 10, 5 give "M0 0 L10 0 L10 5 Z". The loop steps by pairs, so the count
// must be even.
std::string SvgWriter::PolygonPath(std::initializer_list<double> xy) {
    assert(xy.size() >= 4 && xy.size() % 2 == 0 && "a polygon needs pairs of coordinates");
    std::string d;
    bool first = true;
    for (auto it = xy.begin(); it != xy.end(); it += 2) {
        d += first ? "M" : " L";
        d += Number(*it) + ' ' + Number(*(it + 1));
        first = false;
    }
    return d + " Z";
}

void SvgWriter::Define(std::string_view body) {
    _defs += body;
    _defs += '\n';
}

void SvgWriter::BeginGroup(std::string_view transform, double opacity) {
    _body += "<g";
    if (!transform.empty()) {
        _body += " transform=\"";
        _body += transform;
        _body += '"';
    }
    if (opacity < 1.0) {
        _body += " opacity=\"" + Number(opacity) + '"';
    }
    _body += ">\n";
    ++_depth;
}

void SvgWriter::EndGroup() {
    assert(_depth > 0 && "EndGroup without a BeginGroup");
    --_depth;
    _body += "</g>\n";
}

void SvgWriter::Shape(std::string_view element, const Style& style) {
    _body += '<';
    _body += element;
    if (!style.fillRef.empty()) {
        _body += " fill=\"" + style.fillRef + '"';
    } else {
        // SVG fills a shape black when the attribute is missing, so an empty fill has to be
        // written as none.
        _body += " fill=\"" + (style.fill ? style.fill->Hex() : std::string("none")) + '"';
    }
    if (style.stroke && style.strokeWidth > 0.0) {
        _body += " stroke=\"" + style.stroke->Hex() + "\" stroke-width=\"" + Number(style.strokeWidth) +
                 "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    if (style.opacity < 1.0) {
        _body += " opacity=\"" + Number(style.opacity) + '"';
    }
    _body += "/>\n";
}

void SvgWriter::Rect(double x, double y, double w, double h, const Style& style, double radius) {
    std::string element = "rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
                          "\" height=\"" + Number(h) + '"';
    if (radius > 0.0) {
        element += " rx=\"" + Number(radius) + '"';
    }
    Shape(element, style);
}

void SvgWriter::Circle(double cx, double cy, double r, const Style& style) {
    Shape("circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) + '"', style);
}

void SvgWriter::Ellipse(double cx, double cy, double rx, double ry, const Style& style) {
    Shape("ellipse cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" rx=\"" + Number(rx) + "\" ry=\"" +
              Number(ry) + '"',
          style);
}

void SvgWriter::Path(std::string_view d, const Style& style) {
    Shape("path d=\"" + std::string(d) + '"', style);
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, const Style& style) {
    Shape("line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
              Number(y2) + '"',
          style);
}

std::string SvgWriter::Document() const {
    assert(_depth == 0 && "a group is still open");
    const std::string size =
        "width=\"" + std::to_string(_width) + "\" height=\"" + std::to_string(_height) + '"';
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " + std::to_string(_width) +
           ' ' + std::to_string(_height) + "\">\n<defs>\n" + _defs + "</defs>\n" + _body + "</svg>\n";
}

// Only the first viewBox is replaced, which is the root's because Document writes it before the
// definitions. Width and height stay, so a smaller window is enlarged: 352 units shown over 512
// pixels grow by about 1.45.
std::string SvgWriter::Reframe(const std::string& document, double x, double y, double size) {
    const std::string from = "viewBox=\"";
    const auto start = document.find(from);
    assert(start != std::string::npos && "not a document of this writer");
    const auto end = document.find('"', start + from.size());
    return document.substr(0, start + from.size()) + Number(x) + ' ' + Number(y) + ' ' + Number(size) + ' ' +
           Number(size) + document.substr(end);
}

} // namespace scenes
