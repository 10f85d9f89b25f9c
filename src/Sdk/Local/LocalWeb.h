#pragma once

#include "Engine/Base/Event.h"
#include "Sdk/Local/PageText.h"
#include "Sdk/ZEAccountNative.h"

namespace VEXO::Sdk {

/// An embedded web view of our own: it shows the text of the local pages in content/sample/pages, keeps their
/// history, and hands a link of a registered scheme to its action. Every callback comes in a later frame.
class LocalWeb final : public KVPWeb {
public:
    using KVPWeb::KVPWeb;

    void SetOnStartedLoadingCallback(Callback<KVPJsonResult> callback) override { _started = std::move(callback); }
    void SetOnFinishedLoadingCallback(Callback<KVPJsonResult> callback) override { _finished = std::move(callback); }
    void SetOnReceivedErrorCallback(Callback<KVPJsonResult> callback) override { _error = std::move(callback); }
    void SetDismissCallback(Callback<KVPMoxCloseResult> callback) override { _dismissed = std::move(callback); }
    void Show(const KVPWebURLRequest& request) override;
    void Load(const KVPWebURLRequest& request) override;
    void Close() override;
    void SetWebSettings(const KVPWebSettings& webSettings) override;
    /// One view at a time: there is nothing to draw it over or under.
    void SetSortOrder(int) override {}
    bool CanGoBack() const override { return _history.size() > 1; }
    void GoBack() override;

    /// Follows a link on the shown page: a registered scheme goes to its action, anything else loads.
    void Follow(const std::string& url);

    bool IsShowing() const { return _showing; }
    /// The address on show; empty before `Show`.
    std::string Address() const { return _history.empty() ? std::string() : _history.back().URL; }
    const PageText& Page() const { return _page; }

    /// After every change of page, settings or visibility.
    Event<> Changed;

private:
    void Open();

    std::vector<KVPWebURLRequest> _history;
    PageText _page;
    bool _showing = false;
    Callback<KVPJsonResult> _started;
    Callback<KVPJsonResult> _finished;
    Callback<KVPJsonResult> _error;
    Callback<KVPMoxCloseResult> _dismissed;
};

} // namespace VEXO::Sdk
