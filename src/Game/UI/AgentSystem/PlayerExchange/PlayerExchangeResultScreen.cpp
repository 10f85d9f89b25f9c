#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/AgentResultAnimationPlayer.h"
#include "Game/UI/AgentSystem/AgentSystemResultItems.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Items/ResultScreenFrame.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

/// How an exchange ended: the player and items won, or what came back from a failed one, as cards and rows.
class PlayerExchangeResultScreen final : public ResultScreenFrame {
    void Start() override {
        _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
        _proceedButton->SetOnClick([this] { OnCloseButtonClicked(); });
        Initialize();
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }

    void Initialize() {
        const auto submission = GetState<PlayerExchangeState>().SubmissionData;
        _closeButton->SetActive(true);
        _subTitle->SetActive(true);
        if (submission && submission->SubmitResult && submission->SelectedExchange)
            SetupExchangeAgentRewardView(*submission);
        const std::string count =
            fmt::format("<color=#{}>{}</color>", _amountOfRewardItemsCount->ToHex(), _packageRewardsData.size());
        _rewardListTitle->SetKey("$M_AGENT_COMPLITE_REWARD_GETTITLE", {AsMarkup{count}});
        const bool isEmpty = _packageRewardsData.empty();
        _noCompensationItemDetailText->SetActive(isEmpty);
        _rewardListNoRewardsEarnedText->SetActive(isEmpty);
        _itemName->SetActive(!isEmpty);
        _itemDescription->SetActive(!isEmpty);
        Init();
    }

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
            _packageRewardsData = AgentSystemHandler::PrepareExchangeRewardsViewData(
                submission.RewardPlayer, submission.SelectedExchange->RewardItems, staticData);
            return;
        }
        _title->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE");
        _subTitle->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE_DESC");
        const auto items = AgentSystemHandler::GetExchangeAgentRecoveredItems(result, &submission.RequestItems);
        const auto players = AgentSystemHandler::GetExchangeAgentRecoveredPlayers(
            result, submission.RemovedPlayersListed, submission.MaterialPlayer);
        // The card handed in comes first, then the items, then the consolation.
        const auto addItem = [&](std::int64_t code, std::int64_t count) {
            const auto row = staticData.FindItemRow(std::to_string(code));
            if (!row)
                return Loggers::DefaultLogger.LogError(
                    fmt::format("Item with id {} is missing from StaticDataStore", code));
            _packageRewardsData.push_back(AgentRewardViewData::Of(row, count));
        };
        for (const auto& player : players)
            _packageRewardsData.push_back(AgentRewardViewData::Of(player));
        for (const auto& item : items)
            addItem(item->Itemcode.value_or(0), item->Itemcount.value_or(1));
        for (const auto& reward : result.Failurerewards)
            addItem(reward->Itemcode, reward->Count);
    }

    void Init() {
        if (_packageRewardsData.empty())
            return;
        ShowCarousel<AgentSystemResultCarouselItem>(
            _cards,
            [this](AgentSystemResultCarouselItem& card, int index, auto onClicked, auto onSwipedLeft,
                   auto onSwipedRight) {
                card.SetData(index, _packageRewardsData.at(index), AgentCategoryType::Exchange, std::move(onClicked),
                             std::move(onSwipedLeft), std::move(onSwipedRight));
            },
            false, ItemType::ItemTypePlayerpack, CarouselShowAnimationType::None);
        ShowRows<AgentSystemResultPlayerRewardItem>([this](AgentSystemResultPlayerRewardItem& row, int index) {
            row.ResultScreenScrollItem::SetData(index, [this](int clicked) { OnListClicked(clicked); });
            row.Setup(_packageRewardsData.at(index), 1);
        });
        OnCarouselItemClicked(0);
    }

    int EntryCount() const override { return static_cast<int>(_packageRewardsData.size()); }

    void ShowDetails(int index) override {
        const auto& entry = _packageRewardsData.at(index);
        auto& localization = Core::ServiceLocator::Get<Localization>();
        if (entry.Player) {
            _itemName->SetText(entry.Player->Name);
            _itemDescription->SetText(localization.GetPlayerClassName(entry.Player->ClassId));
        } else if (entry.Item && ItemsHandler::IsCurrency(entry.Item->ItemId)) {
            _itemName->SetText(localization.GetCurrencyName(entry.Item->ItemId, BigInteger(entry.Count), false));
            _itemDescription->SetText(entry.Item->Desc);
        } else if (entry.Item) {
            _itemName->SetText(entry.Item->Name);
            _itemDescription->SetText(entry.Item->Desc);
        }
    }

    /// The preparation screen under this one was emptied already: go back past it.
    void OnCloseButtonClicked() {
        if (std::exchange(IsClosing, true))
            return;
        Screens().RemoveCurrentFromHistory();
        NavigateBack();
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<AgentResultAnimationPlayer> _animationPlayer{this, "animationPlayer"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _subTitle{this, "subTitle"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemDescription{this, "itemDescription"};
    Bound<LocalizedText> _noCompensationItemDetailText{this, "noCompensationItemDetailText"};
    Bound<LocalizedText> _rewardListTitle{this, "rewardListTitle"};
    Bound<Node> _rewardListNoRewardsEarnedText{this, "rewardListNoRewardsEarnedText"};
    Bound<Color> _amountOfRewardItemsCount{this, "amountOfRewardItemsCount", Color{0.04f, 0.59f, 1.f, 1.f}};
    ComponentPool<AgentSystemResultCarouselItem> _cards{this, "resultCarouselItem", "cardPool"};

    std::vector<AgentRewardViewData> _packageRewardsData;
};

} // namespace

VEXO_SCREEN(PlayerExchangeResultScreen)

} // namespace VEXO::Game::UI
