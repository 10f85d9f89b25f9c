#pragma once

#include "Sample/ModalPanel.h"

namespace VEXO::Sample {

/// The menu canvas, built in code: a panel in the middle of the screen with a scrolling column of item buttons and a
/// back button, over a background that closes the menu when tapped. Buttons are made for the largest menu shown so
/// far and never destroyed; the unused ones are hidden.
class KVPMenuUI : public KVPModalPanel {
public:
    /// Builds the canvas under `parent`, hidden. A click on an item, the back button or the background goes to the
    /// menu controller.
    explicit KVPMenuUI(const Node& parent);

    void Show();
    void Hide();
    bool isShowing() const { return showing; }

    /// One shown button per label, in order; the others hidden.
    void SetAction(const std::vector<std::string>& labels);
    /// The list is as tall as its buttons, up to a limit that a portrait screen makes higher.
    void DispatchScreenOrientationConfigurationChanged(KVPScreenOrientation orientation);
    void AddMenuButton();

    const std::vector<Button>& ButtonList() const { return buttonList; }
    const Node& MenuUIObject() const { return menuUIObject; }

private:
    void CreateUI(const Node& parent);

    Node menuUIObject;
    RectTransform rootPanel;
    Handle<KVPListView> list;
    std::vector<Button> buttonList;
    bool showing = false;
};

} // namespace VEXO::Sample
