#pragma once

#include "Engine/Scene/Geometry.h"
#include "Engine/Scene/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace VEXO::inline Engine {

class Node;
class Template;
struct LayoutValueData;

/// Anything that a layout can hold in a property: a number, text, colour, item, template, list or record.
/// Reading it as what it is not throws `FormatError`.
class LayoutValue {
public:
    LayoutValue() = default;
    explicit LayoutValue(std::shared_ptr<const LayoutValueData> data) : _data(std::move(data)) {}
    LayoutValue(bool value);
    LayoutValue(int value);
    LayoutValue(double value);
    LayoutValue(const char* text) : LayoutValue(std::string(text)) {}
    LayoutValue(const std::string& text);
    LayoutValue(Color value);

    /// False for a value that is missing, null or undefined.
    explicit operator bool() const { return _data != nullptr; }

    /// The value as any type that `Bound` accepts; defined in Component.h.
    template <class T>
    T As() const;

    bool ToBool() const;
    double ToNumber() const;
    std::string ToText() const;
    Color ToColor() const;
    /// From `Qt.point(x, y)`.
    Vector2 ToVector() const;
    /// From the name of a piece of art.
    Sprite ToSprite() const;
    Node ToNode() const;
    /// From a `Component` or the name of a layout.
    Template ToTemplate() const;
    /// The entries of a list, or the children of an item.
    std::vector<LayoutValue> ToList() const;

    /// A member of a record such as `({ grade: 3, icon: gradeIcon })`, or a property of an object.
    LayoutValue operator[](const std::string& key) const;
    std::vector<std::string> Keys() const;

    const LayoutValueData* Data() const { return _data.get(); }

private:
    std::shared_ptr<const LayoutValueData> _data;
};

/// A token of the theme, such as "accent", for the few colours that code has to choose.
Color ThemeColor(const std::string& name);

} // namespace VEXO::inline Engine
