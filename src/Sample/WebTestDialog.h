#pragma once

#include "Sample/Menu.h"
#include "Sdk/ZEAccountNative.h"

namespace VEXO::Sample {

/// The test bench of the platform's embedded web view: a backdrop with two toolbars under the page, whose buttons
/// load, go back, close, try scheme actions, web links and deep links, and move the page's margins and order.
class KVPWebTestDialog : public std::enable_shared_from_this<KVPWebTestDialog> {
public:
    /// The toolbars' buttons, by name and label, in their order.
    struct ToolbarButton {
        const char* Name;
        const char* Label;
        int Toolbar;
    };
    static const std::vector<ToolbarButton>& ToolbarButtons();

    /// Held by the interface that the dialogs show on, for as long as it stands: the backdrop of the page and its
    /// toolbars. The latest one made is the one that new dialogs take.
    class Backdrop {
    public:
        Backdrop();

    private:
        std::shared_ptr<const int> _standing = std::make_shared<const int>(0);
    };

    /// A dialog with a new web view, which becomes the current one; none, with a warning, without a backdrop.
    static std::shared_ptr<KVPWebTestDialog> Create(PrintHandler printLogHandler);
    /// The dialog made by the latest `Create`, until its web view closes.
    static std::shared_ptr<KVPWebTestDialog> Instance();
    /// Forgets the current dialog, for a new start.
    static void Reset();
    /// Where the page must stay clear of the toolbars, in canvas units, as the interface on screen says; without one
    /// a new web view keeps 40 from the sides and the top and 200 from the bottom.
    static inline std::function<std::optional<Sdk::KVPInset>()> ToolbarMargins;

    /// Does nothing, but warn, once the backdrop is gone.
    void Show(const std::string& url);
    void Show(const Sdk::KVPWebURLRequest& request);
    /// Back a page, or else closes the web view; false when there is none.
    bool ProcessBackKey();
    /// Hear of the web view's pages in place of the printed lines; without a web view they only log.
    void SetOnStartedLoadingCallback(Sdk::Callback<Sdk::KVPJsonResult> action);
    void SetOnFinishedLoadingCallback(Sdk::Callback<Sdk::KVPJsonResult> action);
    void SetOnReceivedErrorCallback(Sdk::Callback<Sdk::KVPJsonResult> action);
    /// Runs in place of the printed line once the web view has closed; the dialog is still cleared first.
    void SetDismissCallback(Sdk::Callback<Sdk::KVPMoxCloseResult> action);
    /// A toolbar button by its name; any other name does nothing.
    void OnClickMenu(const std::string& menu);

    const Ref<Sdk::KVPWeb>& WebView() const { return _webView; }
    bool IsShowing() const { return _showing; }
    bool IsTop() const { return isTop; }
    /// The panel that the sort-order test puts under the web view: shown at the first change, until the view closes.
    static bool IsTestCanvasShown() { return testCanvasShown; }

private:
    void GoHome(const std::string& key);
    bool GoBack();
    void LoadWithSchemeAction();
    void LoadWithWebLink();
    void LoadDeepLink();
    void ChangeMargins();
    void ChangeSortOrder();
    void Print(const std::string& line) const;
    /// After its web view closed: hidden, and no longer the current one.
    static void Clear(const std::shared_ptr<KVPWebTestDialog>& dialog);

    static inline std::weak_ptr<const int> latestBackdrop;

    std::weak_ptr<const int> _webDialog;
    Ref<Sdk::KVPWeb> _webView;
    PrintHandler _printLogHandler;
    int _marginsOffset = 44;
    bool isTop = true;
    static inline bool testCanvasShown = false;
    bool _showing = false;
};

} // namespace VEXO::Sample
