#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Tasks/Task.h"

#include <algorithm>
#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace VEXO::Core::UI {

/// What becomes of the popup on top when something else is opened.
enum class PreviousPopupHandlingStrategy {
    /// It stays in view under a new popup, and in the history.
    Keep,
    /// It is closed, and going back skips it.
    HideAndRemoveFromHistory,
    /// It is hidden as it is, and going back brings it again.
    HideAndKeepInHistory,
};

/// Base of every popup's answer. A popup that ends without giving one leaves the other members at their defaults.
struct PopupResult {
    /// False when the popup was refused and never appeared.
    bool PopupWasShown = true;
    bool CloseRequested = false;
};

/// What a popup is opened with: an aggregate that names the popup's screen and, if the popup answers, its `Result`.
/// At most one popup per configuration type is open at a time.
///
///     struct RenamePopupConfig {
///         static constexpr const char* PopupName = "RenamePopup";
///         struct Result : Core::UI::PopupResult { std::string NewName; };
///         std::string CurrentName;
///     };
template <class Config>
concept IPopupConfig = requires(const Config& config) { std::string(config.PopupName); };

template <class Config>
struct PopupTraits {
    using Result = PopupResult;
};

template <class Config>
    requires requires { typename Config::Result; }
struct PopupTraits<Config> {
    using Result = typename Config::Result;
};

template <class Config>
using ResultOf = typename PopupTraits<Config>::Result;

/// A configuration of any type, with the way in which it is to be opened.
struct PopupRequest {
    const std::type_info* Type;
    std::shared_ptr<void> Config;
    std::string PopupName;
    PreviousPopupHandlingStrategy Strategy;
    bool BlocksNavigation;
    bool Force;
};

struct PopupOutcome {
    bool WasShown = false;
    /// The configuration's `Result`, if the popup gave one.
    std::any Result;
};

/// Decides what is on display.
///
/// While one change of screen is being prepared, or navigation is blocked, a request is silently refused unless it
/// is forced; a forced request cancels the one being prepared. A blocked screen is refused even then. A closing that
/// had to wait for a change is never the reason for a refusal: a request made while it is prepared calls it off, and
/// the closing is carried out after that request.
class IScreenManager : public IService {
public:
    using Strategy = PreviousPopupHandlingStrategy;

    /// Whether the screen was shown. An unknown name is a `KeyNotFoundError`.
    virtual Task<bool> NavigateAwait(std::string screenName, bool cleanHistoryOnOpen = false,
                                     Strategy strategy = Strategy::Keep, bool force = false) = 0;
    void Navigate(std::string screenName, bool cleanHistoryOnOpen = false, Strategy strategy = Strategy::Keep,
                  bool force = false) {
        NavigateAwait(std::move(screenName), cleanHistoryOnOpen, strategy, force).Forget();
    }

    /// With nothing to go back to, it dispatches `ApplicationQuitRequested`.
    virtual Task<bool> NavigateBackAwait() = 0;
    /// Whether there is an earlier screen to go back to.
    virtual bool CanNavigateBack() const = 0;
    void NavigateBack() { NavigateBackAwait().Forget(); }
    /// Makes going back from the next screen skip the one on display.
    virtual void RemoveCurrentFromHistory() = 0;
    /// Starts building, a few milliseconds in each frame, the slices that all these screens share and that are not
    /// live, so that whichever of them is opened next, or `changesAhead` screen changes from now, finds them built.
    /// An unknown name is a `KeyNotFoundError`.
    virtual void BuildSharedSlicesAhead(const std::vector<std::string>& screenNames, int changesAhead = 1) = 0;

    /// Ends when the popup has been closed, inside the closing call; or at once when it is refused.
    template <IPopupConfig Config>
    Task<ResultOf<Config>> OpenPopup(Config config, Strategy strategy = Strategy::Keep, bool blocksNavigation = false,
                                     bool force = false) {
        const auto shared = std::make_shared<Config>(std::move(config));
        return ResultFrom<ResultOf<Config>>(
            OpenAnyPopup({&typeid(Config), shared, shared->PopupName, strategy, blocksNavigation, force}));
    }
    virtual Task<PopupOutcome> OpenAnyPopup(PopupRequest request) = 0;

    /// Takes the popup off the screen and then hands the result to its opener. Asked for while a change of screen is
    /// being prepared, or cut short by a forced request, it is carried out once that change has ended, taking the
    /// popup from wherever it then lies, display or history: a popup once asked to close never comes back. Only the
    /// first request counts while one is under way.
    template <IPopupConfig Config>
    void ClosePopup(ResultOf<Config> result = {}) {
        CloseAnyPopup(&typeid(Config), std::move(result)).Forget();
    }
    virtual Task<> CloseAnyPopup(const std::type_info* configType, std::any result) = 0;

    virtual bool IsNavigating() const = 0;
    /// Whether a popup that blocks navigation is open, so that requests that are not forced are refused.
    virtual bool IsNavigationBlocked() const = 0;
    virtual bool IsAnyPopupOpened() const = 0;
    /// The configuration of the open popup of that type; empty when there is none.
    template <IPopupConfig Config>
    Ref<Config> OpenConfig() const {
        return std::static_pointer_cast<Config>(OpenConfigOf(typeid(Config)));
    }
    virtual std::shared_ptr<void> OpenConfigOf(const std::type_info& configType) const = 0;
    /// Empty while nothing is on display.
    virtual std::string GetTopScreenName() const = 0;
    /// The names of the slices on display, from the bottom up.
    virtual std::vector<std::string> CurrentSlices() const = 0;

    /// In pairs: navigation is blocked until every block has been lifted.
    virtual void BlockNavigation() = 0;
    virtual void UnblockNavigation() = 0;
    virtual void ResetBlockedScreens() = 0;
    virtual void AppendBlockedScreens(const std::vector<std::string>& screenNames) = 0;

    /// Raised with the new top screen's name, before its slices open.
    Event<std::string> OnScreenChanged;
    /// Raised just before `IsNavigating` changes, with its new value.
    Event<bool> OnScreenUpdateStatusChange;
    /// Set by the boot sequence once the content is there.
    bool IsUiReady = false;

private:
    template <class Result>
    static Task<Result> ResultFrom(Task<PopupOutcome> opening) {
        PopupOutcome outcome = co_await std::move(opening);
        Result result = outcome.Result.has_value() ? std::any_cast<Result>(std::move(outcome.Result)) : Result{};
        result.PopupWasShown = result.CloseRequested = outcome.WasShown;
        co_return result;
    }
};

/// The short forms of navigation that every view and every flow has.
class NavigationAccess {
protected:
    using PopupStrategy = PreviousPopupHandlingStrategy;

    static IScreenManager& Screens() { return ServiceLocator::Get<IScreenManager>(); }

    static void Navigate(std::string screenName, bool cleanHistoryOnOpen = false) {
        Screens().Navigate(std::move(screenName), cleanHistoryOnOpen);
    }
    static void NavigateBack() { Screens().NavigateBack(); }
    static bool IsNavigating() { return Screens().IsNavigating(); }

    /// Whether one of these screens or popups is on top. A step that an answer leads, such as a save's going back, is
    /// taken only from where it was asked for: the user may have gone on before the answer came.
    static bool IsOnTop(std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, Screens().GetTopScreenName()) != names.end();
    }
    /// Goes back one step when one of these is on top, and nowhere else.
    static void NavigateBackFrom(std::initializer_list<std::string_view> names) {
        if (IsOnTop(names))
            NavigateBack();
    }

    template <IPopupConfig Config>
    static Task<ResultOf<Config>> OpenPopup(Config config, PopupStrategy strategy = PopupStrategy::Keep,
                                            bool blocksNavigation = false) {
        return Screens().OpenPopup(std::move(config), strategy, blocksNavigation);
    }

    template <IPopupConfig Config>
    static void ClosePopup(ResultOf<Config> result = {}) {
        Screens().ClosePopup<Config>(std::move(result));
    }
};

} // namespace VEXO::Core::UI
