#pragma once

#include "Sample/ListView.h"
#include "Sample/ScreenChange.h"
#include "Sample/UICreator.h"

namespace VEXO::Sample {

/// What the menu canvas and the dialogs share: a white panel in the middle of their canvas, over a backdrop that
/// takes the taps outside it, with a scrolling area whose height follows its content up to a limit.
struct KVPModalPanel {
    static constexpr float BUTTON_ITEM_WIDTH = 170;
    static constexpr float BUTTON_ITEM_HEIGHT = 70;
    static constexpr float BUTTON_ITEM_FONT_SIZE = 20;
    static constexpr float CONTENTS_ITEM_HEIGHT = 80;
    static constexpr float CONTENTS_FONT_SIZE = 20;
    static constexpr float CONTENTS_PANEL_PORTRAIT_HEIGHT = 700;
    static constexpr float CONTENTS_PANEL_LANDSCAPE_HEIGHT = 350;
    static constexpr Color ROOT_PANEL_BACKGROUND_COLOR = Color::White();

    /// The first child of the canvas, behind everything, dimming what lies below.
    static Button CreateBackdrop(const Node& canvas, const std::string& name, std::function<void()> click);
    /// Stretched over the parent less the side insets; its height is its content's.
    static Image CreateRootPanel(const Node& parent, const std::string& name, bool expandsHeight);
    /// A clamped vertical list in `root`, which scrolls once its content passes the limit.
    static Handle<KVPListView> CreateContents(const Node& root, const std::string& name, int padding, float spacing,
                                              bool controlsHeight);
    /// A button of the given colour with a white label, of the buttons' size.
    static Button CreateBarButton(const Node& parent, const std::string& name, const std::string& text, Color color);
    /// The list is as tall as its content, up to the limit for the orientation; taller content scrolls.
    static void LimitContents(const Handle<KVPListView>& list, KVPScreenOrientation orientation);
};

} // namespace VEXO::Sample
