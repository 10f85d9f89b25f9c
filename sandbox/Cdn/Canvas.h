#pragma once

#include "Engine/Base/Random.h"
#include "Engine/Imaging/Svg.h"
#include "sandbox/World/World.h"

namespace VEXO::Sandbox::Art {

using World::Rgb;

namespace Palette {
inline constexpr Rgb White = 0xFFFFFF, Black = 0x000000, Night = 0x0B1018, Slate = 0x2B3950, Muted = 0x8E9CB3;
inline constexpr Rgb Green = 0x2FD98A, Gold = 0xF5C451, Red = 0xFF5D6C, Blue = 0x4DA3FF, Violet = 0xA67CFF;
inline constexpr Rgb Orange = 0xFF8A3D, Bronze = 0xC98A55, Silver = 0xC3CCDA, Teal = 0x35D0E0;
} // namespace Palette

/// The colour `amount` of the way from one to the other.
Rgb Mix(Rgb from, Rgb to, double amount);
Rgb Darker(Rgb colour, double amount);
Rgb Lighter(Rgb colour, double amount);
/// White or near-black, whichever reads better on the colour.
Rgb InkOn(Rgb background);

/// The dice that decide how the thing of that name looks: the same for it every time.
Random DiceFor(std::string_view name);
Random DiceFor(std::string_view kind, World::Id id);

/// A flat colour, or a gradient from the top left to the bottom right.
struct Paint {
    Paint(Rgb colour, double opacity = 1) : From(colour), To(colour), Opacity(opacity) {}
    static Paint Gradient(Rgb from, Rgb to);
    /// Lit from the top left.
    static Paint Sheen(Rgb colour) { return Gradient(Lighter(colour, .35), Darker(colour, .22)); }

    Rgb From;
    Rgb To;
    double Opacity;
};

// Outlines, as SVG path data. Several joined together are one outline.
std::string Box(double x, double y, double width, double height, double radius = 0);
std::string Oval(double x, double y, double radiusX, double radiusY);
std::string Disc(double x, double y, double radius);
std::string Star(double x, double y, double radius, int points = 5, double waist = .42);

/// Draws a picture, later things over earlier ones. y points down.
class Canvas {
public:
    explicit Canvas(int width = 100, int height = 100) : _picture{width, height, {{}}} {}

    Canvas& Fill(std::string_view outline, const Paint& paint);
    /// The outline shrunk or grown about a point.
    Canvas& FillScaled(std::string_view outline, const Paint& paint, double scale, double x, double y);
    Canvas& Stroke(std::string_view outline, const Paint& paint, double width);
    /// Heavy letters, centred on the point. The text must be our own: it is not escaped.
    Canvas& Text(std::string_view text, double x, double y, double size, const Paint& paint);
    /// A symbol of the icon font, by its name, centred on the point.
    Canvas& Icon(std::string_view name, double x, double y, double size, const Paint& paint);

    /// What is drawn between these two shows only on top of what was drawn before.
    Canvas& BeginClip();
    Canvas& EndClip();

    const SvgPicture& Picture() const { return _picture; }

private:
    /// The attributes that apply the paint as "fill" or "stroke".
    std::string Use(const Paint& paint, std::string_view property);
    Canvas& Add(const std::string& element);

    SvgPicture _picture;
    int _gradientCount = 0;
};

} // namespace VEXO::Sandbox::Art
