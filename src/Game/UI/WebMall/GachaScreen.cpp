/*
 * Builds the page of the user's current gacha event once, at start, and refills its board and
 * reward panels when the web mall state changes. The event found at start is kept in `_gacha`, and
 * updates look up their data by its id, so the page has to be built before updates are handled.
 * Draw results travel from the state to the board's animation, and a dispatched action then resets
 * them. The skip button and the Android back button both cut a running reveal short. Scrolling is
 * separate: it only shows or hides the button that leads back to the top.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/WebMall/GachaAdditionalRewards.h"
#include "Game/UI/WebMall/GachaBoard.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// One gacha event as a page: its pictures, board and reward panels in the server's order. Draw results that arrive
/// are revealed on the board once.
class GachaScreen final : public Core::UI::Slice {
    // The normalized position is 1 at the place the button scrolls to, so the button shows once
    // more than a tenth of the range lies behind. At 0.95 or exactly 0.9 it is hidden, at 0.5 it
    // is shown.
    static constexpr float ShowScrollUpButtonBorderValue = 0.9f;
    // In seconds, as it is compared with summed frame times.
    static constexpr float ScrollUpAnimationDuration = 0.5f;

    // The page is built before the subscription, because `OnDataUpdate` does nothing without
    // `_gacha` and uses `_gachaTemplate` unchecked once there is one.
    void Start() override {
        _scrollUpButton->SetOnClick([this] { OnScrollUpButtonClick().Forget(); });
        _scrollRect->OnScrolled([this] { OnScroll(_scrollRect->NormalizedPosition()); });
        _scrollUpButton->SetActive(false);
        _skipRevealButton->SetOnClick([this] {
            // The board is looked up at the time of the press: it does not exist yet when this
            // handler is set, and never will if there is no event.
            if (_gachaTemplate)
                _gachaTemplate->CancelOngoingAnimation();
        });
        _raycastBlockOverlay->SetActive(false);
        InstantiateGachaPageDetails();
        Subscribe<WebMallState>(&GachaScreen::OnDataUpdate);
    }

    void OnDestroy() override {
        // Cancelled before the base class tears down, so that a scroll animation waiting on this
        // token is told to end.
        _life.Cancel();
        Slice::OnDestroy();
    }

    bool ProcessAndroidBackButton() override {
        // A back press during a reveal is used up by ending the reveal; with no animation running
        // it has its usual effect.
        if (_gachaTemplate && _gachaTemplate->AnimationInProgress()) {
            _gachaTemplate->CancelOngoingAnimation();
            return true;
        }
        return Slice::ProcessAndroidBackButton();
    }

    void InstantiateGachaPageDetails() {
        const Node content = _scrollRect->Content();
        const auto children = content.Children();
        // Going from last to first keeps the places of the children still to be visited unchanged.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            child->Destroy();

        const auto& webMall = GetState<WebMallState>();
        _gacha = webMall.WebmallEventUser ? webMall.GetGachaByEventId(webMall.WebmallEventUser->EventId) : nullptr;
        // Set before the early return, so the layout learns of both outcomes. Without an event
        // `_gacha` stays null and later updates are ignored.
        GetNode().Set("hasEvent", _gacha != nullptr);
        if (!_gacha) {
            Loggers::DefaultLogger.LogError("The gacha screen opened without an event to show");
            return;
        }
        _bgImage->SetSpriteAsync(CdnManager::GetWebmall(_gacha->MobileBgImage)).Forget();

        // Pairs each block with the server's order number. Blocks are created by kind and only
        // afterwards put in their places.
        std::vector<std::pair<std::int64_t, Node>> blocks;
        for (const auto& picture : _gacha->AddImages) {
            if (!picture || !picture->Mobile)
                continue;
            const Node node = _gachaAddImageTemplate->Instantiate(content);
            Handle<CdnImage> image = node.GetComponent<CdnImage>();
            if (!image)
                image = node.AddComponent<CdnImage>();
            image->SetSpriteAsync(CdnManager::GetWebmall(picture->Mobile->Name), true).Forget();
            blocks.emplace_back(picture->Mobile->Order, image->GetNode());
        }
        _gachaTemplate = _bluemarbleBoardTemplate->Instantiate<GachaBluemarbleTemplate>(content);
        // The board is created for every event; without template data it sorts as order 0.
        blocks.emplace_back(_gacha->GachaTemplate ? _gacha->GachaTemplate->Order : 0, _gachaTemplate->GetNode());
        // The panel exists only if the event has this reward. `OnDataUpdate` relies on that when
        // it dereferences the reward after testing only the panel.
        if (_gacha->AccumulateReward) {
            _accumulateRewardPanel = _accumulateRewardPanelTemplate->Instantiate<GachaAccumulateRewardsPanel>(content);
            _accumulateRewardPanel->GetNode().SetName("accumulateRewardPanel");
            blocks.emplace_back(_gacha->AccumulateReward->Order, _accumulateRewardPanel->GetNode());
        }
        if (_gacha->ContinuousReward) {
            _continuousRewardPanel = _continuousRewardPanelTemplate->Instantiate<GachaContinuousRewardsPanel>(content);
            _continuousRewardPanel->GetNode().SetName("continuousRewardPanel");
            blocks.emplace_back(_gacha->ContinuousReward->Order, _continuousRewardPanel->GetNode());
        }
        // Stable, so blocks with equal numbers keep their creation order: pictures, board,
        // accumulated rewards, continuous rewards. Pictures of orders 3 and 1, a board of 1 and a
        // panel of 2 become picture 1, board, panel, picture 3.
        std::ranges::stable_sort(blocks, {}, [](const auto& block) { return block.first; });
        for (std::size_t index = 0; index < blocks.size(); ++index)
            blocks[index].second.SetSiblingIndex(static_cast<int>(index));
    }

    void OnDataUpdate() {
        if (!_gacha)
            return;
        const auto& webMall = GetState<WebMallState>();
        const auto& user = webMall.WebmallEventUser;
        const auto board = webMall.GetBluemarbleTemplateByEventId(_gacha->EventId);
        // The board takes its data even without a user, whereas the panels below need one.
        _gachaTemplate->SetData(board, user, _gacha->Theme);
        if (user && _accumulateRewardPanel)
            _accumulateRewardPanel->SetData(_gacha->EventId, *_gacha->AccumulateReward, *user, _gacha->Theme.Get());
        if (user && _continuousRewardPanel)
            _continuousRewardPanel->SetData(_gacha->EventId, *_gacha->ContinuousReward,
                                            board ? board->MultiRollLimit : 0, *user, _gacha->Theme.Get());
        if (webMall.WebMallRewards) {
            // The store's list is cleared at once; the reveal keeps its own copy.
            _gachaTemplate->StartRollAnimation(*webMall.WebMallRewards, *_raycastBlockOverlay).Forget();
            // Must follow the start of the reveal, which reads the list from the state. Without
            // the reset the next update would reveal the same rewards again.
            Dispatch(WebMallEventGachaRewardsResetAction{});
        }
    }

    void OnScroll(float position) const { _scrollUpButton->SetActive(position < ShowScrollUpButtonBorderValue); }

    Task<> OnScrollUpButtonClick() {
        // Disabled for the length of the ride, so a second press cannot start a competing
        // animation.
        _scrollUpButton->SetInteractable(false);
        const float start = _scrollRect->NormalizedPosition();
        // Taken before the first wait, so that after resuming it can be checked before any member
        // is touched.
        const auto alive = AliveFlag();
        float elapsed = 0;
        while (elapsed < ScrollUpAnimationDuration) {
            elapsed += static_cast<float>(Time::DeltaTime().TotalSeconds());
            // Clamped because the last frame usually overshoots. From 0.2, after 0.25 seconds, the
            // share is 0.5 and the position 0.2 + 0.8 * 0.5 = 0.6.
            const float share = std::clamp(elapsed / ScrollUpAnimationDuration, 0.0f, 1.0f);
            _scrollRect->SetNormalizedPosition(start + (1 - start) * share);
            co_await NextFrame(_life.Token());
            if (!*alive)
                co_return;
        }
        _scrollUpButton->SetInteractable(true);
        // The loop ends with a wait during which the position may still move, so the end is set
        // once more.
        _scrollRect->SetNormalizedPosition(1);
    }

    Bound<CdnImage> _bgImage{this, "bgImage"};
    Bound<ScrollRect> _scrollRect{this, "scrollRect"};
    Bound<Template> _bluemarbleBoardTemplate{this, "bluemarbleBoardTemplate"};
    Bound<Template> _accumulateRewardPanelTemplate{this, "accumulateRewardPanelTemplate"};
    Bound<Template> _continuousRewardPanelTemplate{this, "continuousRewardPanelTemplate"};
    Bound<Template> _gachaAddImageTemplate{this, "gachaAddImageTemplate"};
    Bound<Button> _scrollUpButton{this, "scrollUpButton"};
    Bound<Node> _raycastBlockOverlay{this, "raycastBlockOverlay"};
    Bound<Button> _skipRevealButton{this, "skipRevealButton"};

    Ref<Server::WebmallEventGacha> _gacha;
    Handle<GachaBluemarbleTemplate> _gachaTemplate;
    Handle<GachaAccumulateRewardsPanel> _accumulateRewardPanel;
    Handle<GachaContinuousRewardsPanel> _continuousRewardPanel;
    CancellationSource _life;
};

VEXO_SCREEN(GachaScreen)

} // namespace VEXO::Game::UI
