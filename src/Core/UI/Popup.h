#pragma once

#include "Core/UI/PopupManager.h"
#include "Core/UI/Slice.h"

namespace VEXO::Core::UI {

/// A slice that is opened with a configuration and may answer its opener. It always uses up the back key, so one
/// that does not override `OnAndroidBackButton` ignores it.
class Popup : public Slice {
public:
    /// Error popups lie over everything, and the modal overlay just below them.
    static constexpr int ErrorSortingOrder = 1500;

    bool ProcessAndroidBackButton() override {
        OnAndroidBackButton();
        return true;
    }

protected:
    /// Empty once the popup has been closed.
    template <IPopupConfig Config>
    static Ref<Config> GetConfig() {
        return ServiceLocator::Get<PopupManager>().GetConfig<Config>();
    }

    template <IPopupConfig Config>
    static void Close(ResultOf<Config> result = {}) {
        Screens().ClosePopup<Config>(std::move(result));
    }

    /// Marks a close as begun, unless one is still on its way. The screens drop a close that comes while another change
    /// of screen runs, and call one off for a notice that must open at once: the popup is still there then, and takes
    /// the next.
    static bool BeginClosing(bool& isClosing) {
        if (isClosing && Screens().IsNavigating())
            return false;
        isClosing = true;
        return true;
    }

    /// Answers at once and stays on display, for an opener that will navigate elsewhere itself.
    template <IPopupConfig Config>
    static void ForceClose(ResultOf<Config> result = {}) {
        ServiceLocator::Get<PopupManager>().Close(typeid(Config), std::move(result));
    }
};

/// A popup in a `SheetFrame` or the like: its close button, the dimmed area and the back key all call `ClosePopup`. A
/// `SheetFrame` follows a finger that drags it down, and a drag past a quarter of its height calls `ClosePopup` too,
/// unless the dimmed area has been made to ignore taps; a shorter drag lets it settle back.
class HalfPopupBase : public Popup {
public:
    HalfPopupBase();

protected:
    virtual void ClosePopup() = 0;
    void OnAndroidBackButton() override { ClosePopup(); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _closeArea{this, "closeArea"};

private:
    void FollowDrag(const PointerEvent& event) const;
    void EndDrag(const PointerEvent& event);

    /// Present in a `SheetFrame`.
    Bound<Node> _sheet{this, "sheetPanel", IfPresent};
    Bound<Sequence> _entrance{this, "transitionIn", IfPresent};
    Tween _settle;
};

/// Spares a popup with one configuration type from naming it at every call.
template <IPopupConfig TConfig, class Base = Popup>
class PopupOf : public Base {
public:
    using Config = TConfig;
    using Result = ResultOf<Config>;

protected:
    static Ref<Config> GetConfig() { return Popup::GetConfig<Config>(); }
    static void Close(Result result = {}) { Popup::Close<Config>(std::move(result)); }
    static void ForceClose(Result result = {}) { Popup::ForceClose<Config>(std::move(result)); }
};

/// The same for a half popup. Unless `ClosePopup` is overridden, dismissing it gives the default result.
template <IPopupConfig Config>
class HalfPopupOf : public PopupOf<Config, HalfPopupBase> {
protected:
    void ClosePopup() override { this->Close(); }
};

} // namespace VEXO::Core::UI
