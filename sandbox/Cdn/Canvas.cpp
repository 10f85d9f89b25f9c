/*
 * Turns colours, outlines and paints into SVG text. The outline functions return path data, which
 * Canvas wraps in elements and appends to the last layer of its picture, so the order of calls is
 * the order of painting. Clipping works by starting new layers, and the dice functions turn a name
 * into a repeatable random sequence.
 */
#include "sandbox/Cdn/Canvas.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace VEXO::Sandbox::Art {

// Blends each 8-bit channel alone and cuts off the fraction: halfway from 0x000000 to 0xFFFFFF is
// 127.5, so 0x7F7F7F. The amount must lie within 0 and 1, or a channel could spill into its
// neighbour.
Rgb Mix(Rgb from, Rgb to, double amount) {
    Rgb mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= static_cast<Rgb>(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, amount)) << shift;
    return mixed;
}

Rgb Darker(Rgb colour, double amount) {
    return Mix(colour, Palette::Night, amount);
}

Rgb Lighter(Rgb colour, double amount) {
    return Mix(colour, Palette::White, amount);
}

Rgb InkOn(Rgb background) {
    return World::IsDark(background) ? Palette::White : Darker(background, .86);
}

Random DiceFor(std::string_view name) {
    std::uint64_t seed = World::Seed;
    // Each letter passes through the generator before the next is added, so the order of letters
    // counts too.
    for (const unsigned char letter : name)
        seed = Random(seed + letter).Next();
    return Random(seed);
}

Random DiceFor(std::string_view kind, World::Id id) {
    return DiceFor(fmt::format("{} {}", kind, id));
}

Paint Paint::Gradient(Rgb from, Rgb to) {
    Paint paint(from);
    paint.To = to;
    return paint;
}

std::string Box(double x, double y, double width, double height, double radius) {
    if (radius == 0)
        return fmt::format("M{} {}h{}v{}h{}Z", x, y, width, height, -width);
    // Runs clockwise from the end of the top left corner. Width and height must be at least twice
    // the radius, since a minus is written before what the corners leave.
    return fmt::format("M{1} {2}h{3}a{0} {0} 0 0 1 {0} {0}v{4}a{0} {0} 0 0 1 -{0} {0}h-{3}a{0} {0} 0 0 1 -{0} -{0}"
                       "v-{4}a{0} {0} 0 0 1 {0} -{0}Z",
                       radius, x + radius, y, width - 2 * radius, height - 2 * radius);
}

std::string Oval(double x, double y, double radiusX, double radiusY) {
    // Two half arcs, because an arc that ends where it starts draws nothing.
    return fmt::format("M{0} {1}a{2} {3} 0 1 1 {4} 0a{2} {3} 0 1 1 -{4} 0Z", x - radiusX, y, radiusX, radiusY,
                       2 * radiusX);
}

std::string Disc(double x, double y, double radius) {
    return Oval(x, y, radius, radius);
}

// Corners alternate between the radius and the waist, clockwise from straight up. A waist of 1
// gives a regular polygon with twice as many sides as points.
std::string Star(double x, double y, double radius, int points, double waist) {
    std::string outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double angle = std::numbers::pi * corner / points;
        const double reach = corner % 2 == 0 ? radius : radius * waist;
        outline += fmt::format("{}{:.2f} {:.2f}", corner == 0 ? 'M' : 'L', x + reach * std::sin(angle),
                               y - reach * std::cos(angle));
    }
    return outline + "Z";
}

Canvas& Canvas::Fill(std::string_view outline, const Paint& paint) {
    return Add(fmt::format(R"(<path d="{}" {}/>)", outline, Use(paint, "fill")));
}

Canvas& Canvas::FillScaled(std::string_view outline, const Paint& paint, double scale, double x, double y) {
    // The shift keeps the point in place: at scale .5 about 50 it is 25, and 50 * .5 + 25 is 50
    // again.
    return Add(fmt::format(R"svg(<path d="{0}" {1} transform="matrix({2} 0 0 {2} {3} {4})"/>)svg", outline,
                           Use(paint, "fill"), scale, x * (1 - scale), y * (1 - scale)));
}

Canvas& Canvas::Stroke(std::string_view outline, const Paint& paint, double width) {
    return Add(
        fmt::format(R"(<path d="{}" fill="none" {} stroke-width="{}" stroke-linejoin="round" stroke-linecap="round"/>)",
                    outline, Use(paint, "stroke"), width));
}

Canvas& Canvas::Text(std::string_view text, double x, double y, double size, const Paint& paint) {
    constexpr double halfCapitalHeight = .36;
    return Add(fmt::format(
        R"(<text x="{}" y="{}" font-size="{}" font-family="Inter" font-weight="800" text-anchor="middle" {}>{}</text>)",
        x, y + size * halfCapitalHeight, size, Use(paint, "fill"), text));
}

Canvas& Canvas::Icon(std::string_view name, double x, double y, double size, const Paint& paint) {
    return Add(fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-family="Material Icons" {}>{}</text>)",
                           x - size / 2, y + size / 2, size, Use(paint, "fill"), name));
}

Canvas& Canvas::BeginClip() {
    _picture.Layers.push_back({.IsClipped = true});
    return *this;
}

Canvas& Canvas::EndClip() {
    // Add writes to the last layer, so a new plain one ends the clipping.
    _picture.Layers.emplace_back();
    return *this;
}

// A gradient's definition is added to the current layer here, ahead of the element that refers to
// it. The running number keeps ids apart within a picture.
std::string Canvas::Use(const Paint& paint, std::string_view property) {
    if (paint.From == paint.To)
        return fmt::format(R"({0}="#{1:06X}" {0}-opacity="{2}")", property, paint.From, paint.Opacity);
    Add(fmt::format(
        R"(<defs><linearGradient id="g{}" x1="0.2" y1="0" x2="0.8" y2="1"><stop offset="0" stop-color="#{:06X}"/>)"
        R"(<stop offset="1" stop-color="#{:06X}"/></linearGradient></defs>)",
        ++_gradientCount, paint.From, paint.To));
    return fmt::format(R"svg({}="url(#g{})")svg", property, _gradientCount);
}

Canvas& Canvas::Add(const std::string& element) {
    _picture.Layers.back().Elements += element;
    return *this;
}

} // namespace VEXO::Sandbox::Art
