/*
 * Two popups take a batch opening from its requests to its results, both driven by MultiOpenState.
 * The loading screen follows the progress and closes with a flag saying whether the animation
 * screen should open: false on failure, true once the animation may play and the ring is gone. The
 * animation screen then plays the opening and ends with one of two actions, depending on whether
 * it ran through or was closed. One-shot flags keep repeated state changes and late callbacks from
 * running a step twice.
 */
#include "Core/UI/Popup.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/MultiOpenPopups.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/Items/PreOpenAnimationController.h"

namespace VEXO::Game::UI {
namespace {

// The item list must exist and hold something, since the animation screen reads its front item
// after this check. The quantities need only exist.
bool HasItemsToOpen(const MultiOpenState& state) {
    return state.ItemsToOpen && !state.ItemsToOpen->empty() && state.ItemsToOpenQuantities;
}

/// The ring that fills while a batch's requests are answered.
class MultiOpenLoadingScreen final : public Core::UI::PopupOf<MultiOpenLoadingScreenConfig> {
    void Start() override {
        Subscribe<MultiOpenState>(&MultiOpenLoadingScreen::OnMultiOpenProgress, MultiOpenState::ProgressGroup);
        Subscribe<MultiOpenState>(&MultiOpenLoadingScreen::OnPlayAnimation, MultiOpenState::AnimationGroup);
    }
    // Back does nothing here, as this screen closes only on what the state reports.
    void OnAndroidBackButton() override {}

    void OnMultiOpenProgress() {
        const auto& state = GetState<MultiOpenState>();
        // Failure is checked before progress, so a failed batch closes the screen without touching
        // the ring.
        if (state.MultiOpenFailed) {
            Close({.OpenMultiOpenAnimationScreen = false});
            return;
        }
        const float progress = state.Progress;
        // Negative progress hides the ring, whereas 0 shows it at its start.
        _circularProgressBar->SetActive(progress >= 0);
        if (progress >= 0)
            _circularProgressBar->SetProgress(progress);
    }

    void OnPlayAnimation() {
        const auto& state = GetState<MultiOpenState>();
        // The flag is exchanged last, so a change that arrives without PlayFX or without items
        // does not use up the single start.
        if (state.PlayFX && HasItemsToOpen(state) && !std::exchange(_waiting, true))
            CloseOnceTheRingIsFull().Forget();
    }

    Task<> CloseOnceTheRingIsFull() {
        // The ring becoming inactive is the signal to go on; negative progress in
        // OnMultiOpenProgress is one thing that makes it so.
        co_await WaitUntil([this] { return !_circularProgressBar->IsActiveSelf(); });
        Close({.OpenMultiOpenAnimationScreen = true});
    }

    Bound<CircularProgressBar> _circularProgressBar{this, "circularProgressBar"};
    bool _waiting = false;
};
VEXO_SCREEN(MultiOpenLoadingScreen)

/// The batch's opening, after which its results are shown; closing it skips them.
class MultiOpenAnimationScreen final : public Core::UI::PopupOf<MultiOpenAnimationScreenConfig> {
    void Start() override {
        const auto& state = GetState<MultiOpenState>();
        if (HasItemsToOpen(state)) {
            const auto& first = *state.ItemsToOpen->front();
            _itemIcon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(first.ItemCode()), first.StaticItem->Icon))
                .Forget();
            _title->SetKey(ItemLocalization::GetItemOpenTitle(first, true));
            _topCount->SetKey("$M_MULTI_ITEM_USE_RESULT_OPEN_COUNT",
                              {state.Opener ? state.Opener->OpenItemCount() : std::int64_t{0}});
        }
        // Both are hidden before subscribing, so that these lines cannot undo OnPlayAnimation,
        // which shows them.
        _closeButton->SetActive(false);
        _itemSlotController->SetActive(false);
        _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
        Subscribe<MultiOpenState>(&MultiOpenAnimationScreen::OnPlayAnimation, MultiOpenState::AnimationGroup);
    }
    // Back works even while the close button is still hidden.
    void OnAndroidBackButton() override { OnCloseButtonClicked(); }

    void OnPlayAnimation() {
        const auto& state = GetState<MultiOpenState>();
        // As on the loading screen, the flag comes last, so an early change leaves a later start
        // possible.
        if (!state.PlayFX || !HasItemsToOpen(state) || std::exchange(_playing, true))
            return;
        _closeButton->SetActive(true);
        _itemSlotController->SetActive(true);
        // The controller is bound as optional; a layout without one moves straight on to the
        // results.
        if (!*_preOpenAnimationController) {
            ProceedToNextScreen();
            return;
        }
        _preOpenAnimationController
            ->Play(state.ItemsToOpen->front()->ItemType, PreOpenAnimationController::Mode::Checked,
                   [this] { ProceedToNextScreen(); })
            .Forget();
    }

    void ProceedToNextScreen() {
        // This flag is shared with OnCloseButtonClicked and the first to set it wins: if the user
        // closes during the animation, its end callback does nothing.
        if (std::exchange(_nextScreenRequested, true))
            return;
        Dispatch(MultiOpenFinishedAction{});
        Close();
    }

    void OnCloseButtonClicked() {
        if (std::exchange(_nextScreenRequested, true))
            return;
        // Off the screen first: the action sends the user back to the items screen at once, and a popup that is still
        // closing while another screen is prepared stays registered, so that the next batch's could not open.
        Close();
        Dispatch(ItemOpenSequenceFinishedAction{});
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _topCount{this, "topCount"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Node> _itemSlotController{this, "itemSlotController"};
    Bound<CdnImage> _itemIcon{this, "itemIcon"};
    Bound<PreOpenAnimationController> _preOpenAnimationController{this, "preOpenAnimationController", IfPresent};
    bool _playing = false;
    bool _nextScreenRequested = false;
};
VEXO_SCREEN(MultiOpenAnimationScreen)

} // namespace
} // namespace VEXO::Game::UI
