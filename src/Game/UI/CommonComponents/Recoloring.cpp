/*
 * Recolours parts of a text by wrapping flagged characters in markup, and whole items by choosing
 * between two colours. For text, a predicate returns flags and Recolor turns each run of them into
 * one tagged stretch. For items, the colours are gathered on creation and picked at each later
 * call.
 */
#include "Game/UI/CommonComponents/Recoloring.h"

#include "Engine/Base/Unicode.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {
namespace {

// Flags the digits until charLimit reaches 0; a negative limit never does. With continuous, a
// non-digit copies the flag before it: "1,234" with a limit of 2 flags "1,2" and leaves "34"
// plain.
std::vector<bool> NumbersPredicate(std::u32string_view input, int charLimit, bool continuous) {
    std::vector<bool> flags(input.size());
    for (std::size_t index = 0; index < input.size() && charLimit != 0; ++index) {
        if (Unicode::IsNumber(input[index])) {
            flags[index] = true;
            --charLimit;
        } else if (continuous && index > 0) {
            flags[index] = flags[index - 1];
        }
    }
    return flags;
}

} // namespace

VEXO_COMPONENT(ColorSwapper)
VEXO_COMPONENT(HighlightableCheckbox)
VEXO_COMPONENT(ColorAdjustment)

std::string PartialTextRecolor::Recolor(std::string_view input) const {
    // Whole code points are used so that flags and characters share one index and no multi-byte
    // character is split by a tag.
    const std::u32string characters = Unicode::ToCodePoints(input);
    const std::vector<bool> flags = _colorPredicate(characters);
    std::string markup;
    bool isInsideTag = false;
    for (std::size_t index = 0; index < flags.size(); ++index) {
        // A tag is written only where the flag changes, so "a12b" with both digits flagged gets a
        // single pair round "12".
        if (flags[index] != isInsideTag)
            markup += isInsideTag ? "</color>" : "<color=#" + _color.ToHex() + ">";
        isInsideTag = flags[index];
        markup += Unicode::FromCodePoint(characters.at(index));
    }
    // A run that reaches the end of the text meets no further change, so it is closed here.
    return isInsideTag ? markup + "</color>" : markup;
}

NumbersRecolor::NumbersRecolor(Color color, int charLimit, bool continuous)
    : PartialTextRecolor(color,
                         [=](std::u32string_view input) { return NumbersPredicate(input, charLimit, continuous); }) {}

void ColorSwapper::OnCreate() {
    for (const LayoutValue& entry : *_authoredEntries)
        AddEntry({entry["graphic"].ToNode(), entry["defaultColor"].ToColor(), entry["specialColor"].ToColor()});
}

void ColorSwapper::SetGraphicsColor(bool isSpecial) const {
    for (const ColorSwapperEntry& entry : _entries) {
        const Color color = isSpecial ? entry.SpecialColor : entry.DefaultColor;
        if (const auto cdnImage = entry.Graphic.GetComponent<CdnImage>())
            cdnImage->SetColor(color);
        else
            entry.Graphic.SetColor(color);
    }
}

void Highlightable::OnCreate() {
    // Read once, before SetColor can overwrite it, so that switching the highlight off can bring
    // it back.
    _defaultColor = _authoredDefault ? _authoredDefault->ToColor() : GetNode().GetColor();
}

Color Highlightable::ColorFor(bool highlight) const {
    if (!highlight)
        return _defaultColor;
    return _highlightColor ? _highlightColor->ToColor() : ThemeColor("accent");
}

void ColorAdjustment::SetColorAdjustment(float hue, float saturation, float luminance, float alpha) const {
    GetNode().Set("hue", hue);
    GetNode().Set("saturation", saturation);
    GetNode().Set("luminance", luminance);
    GetNode().Set("alpha", alpha);
}

} // namespace VEXO::Game::UI
