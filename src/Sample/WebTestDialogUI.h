#pragma once

#include "Sample/UICreator.h"
#include "Sample/WebTestDialog.h"

namespace VEXO::Sample {

/// The web test dialog's interface, built once in code: a translucent backdrop with two toolbars of test buttons along
/// the bottom, under the page of the web view. Each button has one listener, which acts on the dialog of the moment.
/// The sort-order test's canvas is made the first time it is wanted.
class KVPWebTestDialogUI {
public:
    static constexpr Color TOOLBAR_COLOR{26.0f / 255, 32.0f / 255, 38.0f / 255, 1};

    /// `clicked` runs after every button, once the dialog has acted.
    KVPWebTestDialogUI(const Node& parent, std::function<void()> clicked);
    KVPWebTestDialogUI(const KVPWebTestDialogUI&) = delete;
    ~KVPWebTestDialogUI();

    /// The backdrop and its toolbars.
    void SetShown(bool isShown) const;
    /// The sort-order test's canvas, made at the first showing.
    void ShowExtraCanvas(bool isShown);
    const Node& Canvas() const { return canvas; }
    /// The page keeps above the upper toolbar, and as far from the sides and the top as the toolbar is from the left.
    Sdk::KVPInset Margins() const;

private:
    Node AddToolbar(const std::string& name, float top, float bottom) const;
    void AddToolbarButton(const Node& toolbar, const KVPWebTestDialog::ToolbarButton& button) const;
    Node MakeNewCanvas() const;

    Node parent;
    Node canvas;
    Node dialog;
    RectTransform toolbar1;
    Node testCanvas;
    std::function<void()> clicked;
    KVPWebTestDialog::Backdrop backdrop;
};

} // namespace VEXO::Sample
