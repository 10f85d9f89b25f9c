#pragma once

#include "Engine/Scene/Component.h"

namespace VEXO::Game::UI {

/// Wraps the characters that a predicate picks in colour markup.
class PartialTextRecolor {
public:
    /// Gives one flag for each character.
    using Predicate = std::function<std::vector<bool>(std::u32string_view)>;

    PartialTextRecolor(Color color, Predicate colorPredicate)
        : _color(color), _colorPredicate(std::move(colorPredicate)) {}

    std::string Recolor(std::string_view input) const;

private:
    Color _color;
    Predicate _colorPredicate;
};

/// Colours the first `charLimit` digits, or all if that is negative; with `continuous` also what stands between them.
class NumbersRecolor : public PartialTextRecolor {
public:
    NumbersRecolor(Color color, int charLimit, bool continuous);
};

/// Switches items between two colours: `property var entries: [{ graphic: title, defaultColor: …, specialColor: … }]`.
class ColorSwapper final : public Component {
public:
    struct ColorSwapperEntry {
        Node Graphic;
        Color DefaultColor;
        Color SpecialColor;
    };

    void AddEntry(ColorSwapperEntry entry) { _entries.push_back(std::move(entry)); }
    void SetGraphicsColor(bool isSpecial) const;

private:
    void OnCreate() override;

    Bound<std::vector<LayoutValue>> _authoredEntries{this, "entries", IfPresent};
    std::vector<ColorSwapperEntry> _entries;
};

/// Switches any item between its own colour and the accent, or the `defaultColor` and `highlightColor` that it
/// declares.
class Highlightable : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    virtual void SetColor(bool highlight) const { GetNode().SetColor(ColorFor(highlight)); }

protected:
    Color ColorFor(bool highlight) const;

private:
    void OnCreate() override;

    Bound<LayoutValue> _authoredDefault{this, "defaultColor", IfPresent};
    Bound<LayoutValue> _highlightColor{this, "highlightColor", IfPresent};
    Color _defaultColor;
};

using HighlightableImage = Highlightable;

class HighlightableText final : public Highlightable {
public:
    void SetText(const std::string& text) const { Text(GetNode()).SetText(text); }
};

/// A tick box that only shows a state.
class HighlightableCheckbox final : public Component {
public:
    void SetColor(bool isHighlighted) const { GetNode().Set("highlighted", isHighlighted); }
};

/// A `Picture` whose tint is shifted in hue, saturation, lightness and opacity. Zeros leave it as it is.
class ColorAdjustment final : public Component {
public:
    void SetColorAdjustment(float hue, float saturation, float luminance, float alpha) const;
};

} // namespace VEXO::Game::UI
