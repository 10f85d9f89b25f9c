#pragma once

#include "Sample/AlertDialog.h"
#include "Sample/ModalPanel.h"

namespace VEXO::Sample {

/// One dialog on screen, built in code on a canvas of its own: a panel in the middle with the title, the message and
/// the items in a scrolling area, and the buttons below, over a background that closes a cancelable dialog when it is
/// tapped. Every control writes into the item it shows, which the dialog's handlers read after it is gone. The canvas
/// goes with the window.
class KVPDialogWindow : public KVPModalPanel {
public:
    static constexpr float TITLE_FONT_SIZE = 20;
    static constexpr float MESSAGE_FONT_SIZE = 20;
    /// The gap on either side of the dialog.
    static constexpr float PORTRAIT_SIDE_INSET = 50;
    static constexpr float LANDSCAPE_SIDE_INSET = 250;
    static constexpr Color TITLE_PANEL_BACKGROUND_COLOR = Color::White();
    /// A row of a switch and a field: half an item's height, so that a long list of them stays short.
    static constexpr float SELECT_INPUT_ROW_HEIGHT = 40;

    KVPDialogWindow(const Node& parent, const std::shared_ptr<KVPAlertDialog>& dialog);
    KVPDialogWindow(const KVPDialogWindow&) = delete;
    ~KVPDialogWindow();

    /// Narrower and shorter in landscape; the items scroll past the limit.
    void DispatchScreenOrientationConfigurationChanged(KVPScreenOrientation orientation);
    const Node& Canvas() const { return canvas; }

private:
    void CreateUI();
    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    /// Shows the scrolling area and its items' panel when there are items to show.
    bool ShowContentsPanel(bool hasItems);
    void SetInputItems();
    void SetSelectItems(const std::vector<std::shared_ptr<KVPSelectItem>>& items, bool isMultiChoice);
    void SetSelectInputItems();
    void SetActionItems();
    /// Takes the menu's own view into the custom contents panel, stretched over it.
    void SetCustom(const Node& view);
    /// 1 positive, 2 negative, 3 neutral, 4 cancel; they stand in that order at the right edge.
    void SetButton(int whichButton, const std::string& buttonText);
    void Apply();
    InputField AddInputField(const Node& parent, const std::shared_ptr<KVPDialogInput>& item) const;
    Toggle AddToggle(const Node& parent, const std::shared_ptr<KVPSelectItem>& item) const;

    std::weak_ptr<KVPAlertDialog> dialog;
    Node canvas;
    RectTransform rootPanel;
    Node titlePanel;
    Node contentsArea;
    Handle<KVPListView> list;
    Node messagePanel;
    Node contentsPanel;
    Node customContentsPanel;
    Node buttonPanel;
};

} // namespace VEXO::Sample
