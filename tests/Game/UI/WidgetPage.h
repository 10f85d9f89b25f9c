#pragma once

#include "tests/Support/Journey.h"

namespace VEXO::Tests {

inline constexpr auto LongName = "Maximiliano Featherstonehaugh-Cholmondeley de la Santísima Trinidad";
inline constexpr auto HangulName = "김하늘 유나이티드";

/// The fixture of widgets that need the running game around them.
class WidgetPage : public Journey {
protected:
    /// Shows the items in a column, over whatever screen is up.
    Node ShowPage(const std::string& items) {
        return ShowSource(
            "Pressable { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.background }"
            "VStack { x: 48; y: 48; width: parent.width - 96\n" +
            items + "} }");
    }

    template <class Widget>
    Handle<Widget> Get(const std::string& path) {
        const Node node = Find(path);
        const Handle<Widget> widget = node.GetComponent<Widget>();
        return widget ? widget : node.AddComponent<Widget>();
    }

    void Photograph(const std::string& name) {
        for (const auto& [suffix, width, height] :
             {std::tuple{"-tall", 540, 1200}, {"-tablet", 720, 960}, {"", 540, 960}}) {
            Window.Resize(width, height);
            Advance(400_ms);
            Screenshot("widgets/" + name + suffix);
        }
    }
};

} // namespace VEXO::Tests
