#pragma once

#include "Core/UI/ComponentEx.h"
#include "Core/UI/Screen.h"
#include "Engine/Scene/Tween.h"

namespace VEXO::Core::UI {

/// Plays a node's `transitionIn` sequence, and to leave, that one backward or else its `transitionOut`.
/// A play that interrupts the opposite one turns round where it stands.
class TransitionAnimationController final : public ComponentEx {
public:
    static constexpr bool AttachesOnDemand = true;

    void PlayTransitionInAnimation(std::function<void()> onComplete) const;
    void PlayTransitionOutAnimation(bool playTransitionOutAnimation, bool playCustomTransitionOutAnimation,
                                    std::function<void()> onComplete) const;
    static void PlayTransitionAnimation(const Sequence& sequence, bool playBackwards, std::function<void()> onComplete);
    /// As if it had come in.
    void ShowAtRest() const;
    /// As it looks as it begins to come in.
    void ShowAtStart() const;

private:
    void UndoTransitionOut() const;

    Bound<Sequence> _transitionIn{this, "transitionIn"};
    Bound<Sequence> _transitionOut{this, "transitionOut", IfPresent};
};

/// One part of a screen, on the root of its layout. It lives for as long as consecutive screens share it.
///
/// Opening: `OnCreate`, `OnBeforeOpen`; a frame later `OnOpen`, `OnShow`, `OnScreenUpdateFinishedOneShot`, `Start`;
/// then `OnOpenAnimationFinished`, also when there is no animation. `OnShow` comes again with every change of screen
/// that keeps the slice, as when a popup opens or closes over it. Closing: `OnBeforeClose`, the animation, `OnClose`,
/// and `Clear` unless it is kept. An override of a hook that does something here calls this one.
class Slice : public ComponentEx {
public:
    Slice();

    const std::string& Name() const { return _name; }

    virtual void SetSortingOrder(int sortingOrder) { GetNode().SetSortingOrder(sortingOrder); }
    /// Whether the key is used up; if no slice of the screen uses it, the game goes back.
    virtual bool ProcessAndroidBackButton();
    /// Shuts what the slice holds open over itself, such as a dropdown, and says whether there was any. The back key
    /// asks every slice of the screen this before any of them may use it otherwise, so that a strip above cannot take
    /// the key from under an open dropdown.
    virtual bool CloseOpenPart() { return false; }

    virtual void OnBeforeOpen() { SetActive(false); }
    virtual void OnOpen() { Open().Forget(); }
    virtual void OnOpenAnimationFinished() {}
    virtual void OnShow() {}
    virtual void OnScreenUpdateFinishedOneShot() {}

    virtual void OnBeforeClose() {}
    virtual void PlayCloseAnimation(std::function<void()> onAnimationFinish);
    virtual void OnClose();
    virtual void Clear() { Destroy(); }

protected:
    /// The back key, or the back button of a `ScreenFrame`.
    virtual void OnAndroidBackButton() {}
    virtual bool ShouldSkipOpeningAnimation() const { return false; }

    /// With `playOpenAnimationAfterDataInitialization`, the slice stays unseen until this is set; with
    /// `entranceWaitsForData`, it stays as its entrance begins (a screen's page under its veil) and takes no taps.
    bool DataInitialized = false;
    Handle<TransitionAnimationController> AnimationController;

private:
    friend class SliceCache;

    Task<> Open();
    void PlayOpenAnimation();
    void FinishOpening();
    void SetCanvasEnabled(bool isEnabled) const;

    Bound<bool> _consumeAndroidBackButton{this, "consumeAndroidBackButton", false};
    Bound<bool> _playTransitionOutAnimation{this, "playTransitionOutAnimation", true};
    Bound<bool> _playCustomTransitionOutAnimation{this, "playCustomTransitionOutAnimation", false};
    Bound<bool> _playOpenAnimationAfterDataInitialization{this, "playOpenAnimationAfterDataInitialization", false};
    Bound<bool> _entranceWaitsForData{this, "entranceWaitsForData", false};
    Bound<bool> _navigatesBack{this, "navigatesBack", false};
    std::string _name;
    bool _isOpening = false;
    bool _screenUpdateFinishedOneShotWasRun = false;
};

class Popup;

} // namespace VEXO::Core::UI

/// Declares a screen whose name is no class's, or one of several slices, listed from the bottom up.
#define VEXO_SCREEN_OF(Name, IsPopup, ...)                                                                             \
    [[maybe_unused]] static const bool Name##IsScreen =                                                                \
        ::VEXO::Core::UI::ScreensRegistry::Declare({#Name, {__VA_ARGS__}, IsPopup});

/// `VEXO_COMPONENT`, and a screen or popup of the class's name whose one slice is the layout of that name.
#define VEXO_SCREEN(Class)                                                                                             \
    VEXO_COMPONENT(Class)                                                                                              \
    VEXO_SCREEN_OF(Class, (std::is_convertible_v<Class*, ::VEXO::Core::UI::Popup*>), #Class)
