/*
 * Turns a finished submission into an animation, titles and a list of rewards, then shows that
 * list both as a carousel and as rows. Initialize fills Rewards before Init builds the views,
 * because both views read it by index. Closing goes through one guarded method, whichever button
 * starts it.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/AgentResultAnimationPlayer.h"
#include "Game/UI/AgentSystem/AgentSystemResultItems.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Items/ResultScreenFrame.h"

namespace VEXO::Game::UI {
namespace {

/// How an exchange ended: the player and items won, or what came back from a failed one, as cards and rows.
class PlayerExchangeResultScreen final : public AgentResultScreen {
    void Start() override {
        _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
        _proceedButton->SetOnClick([this] { OnCloseButtonClicked(); });
        Initialize();
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }

    void Initialize() {
        // Without a submission, its result or its exchange, Rewards is not filled here, and Init
        // then has nothing to build unless the list already held entries.
        const auto submission = GetState<PlayerExchangeState>().SubmissionData;
        _closeButton->SetActive(true);
        _subTitle->SetActive(true);
        if (submission && submission->SubmitResult && submission->SelectedExchange)
            SetupExchangeAgentRewardView(*submission);
        ShowListHeader();
        Init();
    }

    // Picks the animation by the offer's effect and the texts by the outcome. A success assigns
    // Rewards as a whole, while a failure appends to it.
    void SetupExchangeAgentRewardView(const ExchangeSubmissionData& submission) {
        const auto& result = *submission.SubmitResult;
        if (static_cast<AgentEffectType>(submission.SelectedExchange->AgentSummary->Effect) == AgentEffectType::IconTm)
            _animationPlayer->PlayerSpecialIconTmAgentAnimation(result.Success);
        else
            _animationPlayer->PlaySpecialDefaultAgentAnimation(result.Success);
        _title->SetTable(LocalizationTables::LanguageString);
        _subTitle->SetTable(LocalizationTables::LanguageString);
        const auto& staticData = GetState<StaticDataState>();
        if (result.Success) {
            _title->SetKey("$SPID_AGENT_RESULT_SUCCESS_TITLE");
            _subTitle->SetKey("$SPID_AGENT_RESULT_SUCCESS_DESC");
            // Success rewards come from the submission's own player and offer, not from the
            // failure lists in the result.
            Rewards = AgentSystemHandler::PrepareExchangeRewardsViewData(
                submission.RewardPlayer, submission.SelectedExchange->RewardItems, staticData);
            return;
        }
        _title->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE");
        _subTitle->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE_DESC");
        const auto items = AgentSystemHandler::GetExchangeAgentRecoveredItems(result, &submission.RequestItems);
        const auto players = AgentSystemHandler::GetExchangeAgentRecoveredPlayers(result, submission.MaterialPlayer);
        // The card handed in comes first, then the items, then the consolation.
        for (const auto& player : players)
            Rewards.push_back(AgentRewardViewData::Of(player));
        // Absent fields are filled in: an entry without a code is added with code 0, one without a
        // count as a single item.
        for (const auto& item : items)
            AddItemReward(item->Itemcode.value_or(0), item->Itemcount.value_or(1));
        for (const auto& reward : result.Failurerewards)
            AddItemReward(reward->Itemcode, reward->Count);
    }

    // An empty list returns early, since the last step selects index 0, which has to exist.
    void Init() {
        if (Rewards.empty())
            return;
        ShowCarousel<AgentSystemResultCarouselItem>(
            _cards,
            [this](AgentSystemResultCarouselItem& card, int index, auto onClicked, auto onSwipedLeft,
                   auto onSwipedRight) {
                // Rewards is read through this when a card is bound, so it must keep its entries
                // for as long as the carousel can bind.
                card.SetData(index, Rewards.at(index), AgentCategoryType::Exchange, std::move(onClicked),
                             std::move(onSwipedLeft), std::move(onSwipedRight));
            },
            PreOpenAnimationController::Mode::Single, ItemType::ItemTypePlayerpack, false,
            CarouselShowAnimationType::None);
        ShowRows<AgentSystemResultPlayerRewardItem>([this](AgentSystemResultPlayerRewardItem& row, int index) {
            // The qualified call names the base class's SetData explicitly; it passes the index
            // and click callback, and Setup then supplies the reward.
            row.ResultScreenScrollItem::SetData(index, [this](int clicked) { OnListClicked(clicked); });
            row.Setup(Rewards.at(index), 1);
        });
        OnCarouselItemClicked(0);
    }

    /// The preparation screen under this one was emptied already: go back past it.
    void OnCloseButtonClicked() {
        // The first call gets the old value false and goes on; later ones get true and return, so
        // a double tap cannot navigate back twice.
        if (std::exchange(IsClosing, true))
            return;
        // This screen's history entry is removed before going back; the order matters because
        // NavigateBack works from that history.
        Screens().RemoveCurrentFromHistory();
        NavigateBack();
    }
};

} // namespace

VEXO_SCREEN(PlayerExchangeResultScreen)

} // namespace VEXO::Game::UI
