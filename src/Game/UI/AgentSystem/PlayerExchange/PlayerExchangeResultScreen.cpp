#include "Core/UI/Slice.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Players/PlayerCard.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

/// One thing the exchange gave: a card, or an item and how many.
struct ExchangeRewardEntry {
    Ref<PlayerExpanded> Player;
    Ref<Server::StaticITEM> Item;
    std::int64_t Count = 1;
};

/// The colour of the count of rewards.
constexpr auto AmountColor = "0A96FF";

/// One reward of the result.
class PlayerExchangeResultItem final : public Core::UI::ComponentEx {
public:
    void SetData(const ExchangeRewardEntry& entry, std::function<void()> onTap) const {
        _playerCard->GetNode().SetActive(entry.Player != nullptr);
        _itemContainer->SetActive(entry.Player == nullptr);
        if (entry.Player) {
            GetNode().SetName("Reward: player " + std::to_string(entry.Player->SpId()));
            _playerCard->Setup(entry.Player).Forget();
        } else {
            GetNode().SetName("Reward: item " + std::to_string(entry.Item->ItemId));
            _itemImage->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(entry.Item->ItemId), entry.Item->Icon))
                .Forget();
            _countText->SetText("x" + std::to_string(entry.Count));
        }
        Button(GetNode()).SetOnClick(std::move(onTap));
    }

private:
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<Node> _itemContainer{this, "itemContainer"};
    Bound<CdnImage> _itemImage{this, "itemImage"};
    Bound<LocalizedText> _countText{this, "countText"};
};
VEXO_COMPONENT(PlayerExchangeResultItem)

/// How an exchange ended: the card and items won, or what came back from a failed one.
class PlayerExchangeResultScreen final : public Core::UI::Slice {
    void Start() override {
        _proceedButton->SetOnClick([this] { OnCloseButtonClicked(); });
        Initialize();
    }

    bool ProcessAndroidBackButton() override {
        OnCloseButtonClicked();
        return true;
    }

    void Initialize() {
        const auto submission = GetState<PlayerExchangeState>().SubmissionData;
        if (!submission || !submission->SubmitResult)
            return ShowRewards();
        const auto& result = *submission->SubmitResult;
        GetNode().Set("success", result.Success);
        if (result.Success) {
            _title->SetKey("$SPID_AGENT_RESULT_SUCCESS_TITLE");
            _subTitle->SetKey("$SPID_AGENT_RESULT_SUCCESS_DESC");
            // The card first, then the items.
            if (submission->RewardPlayer)
                _entries.push_back({submission->RewardPlayer, nullptr, 1});
            for (const auto& item : submission->SelectedExchange->RewardItems)
                AddItem(item.ItemCode, item.Count);
        } else {
            _title->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE");
            _subTitle->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE_DESC");
            for (const auto& player : AgentSystemHandler::GetExchangeAgentRecoveredPlayers(
                     result, submission->RemovedPlayersListed, submission->MaterialPlayer))
                _entries.push_back({player, nullptr, 1});
            for (const auto& item :
                 AgentSystemHandler::GetExchangeAgentRecoveredItems(result, &submission->RequestItems))
                AddItem(item->Itemcode.value_or(0), item->Itemcount.value_or(1));
            for (const auto& reward : result.Failurerewards)
                AddItem(reward->Itemcode, reward->Count);
        }
        ShowRewards();
    }

    void AddItem(std::int64_t code, std::int64_t count) {
        const auto row = GetState<StaticDataState>().Items->ValueOr(std::to_string(code));
        if (!row) {
            Loggers::DefaultLogger.LogError(fmt::format("Item with id {} is missing from StaticDataStore", code));
            return;
        }
        _entries.push_back({nullptr, row, count});
    }

    void ShowRewards() {
        _rewardListTitle->SetKey("$M_AGENT_COMPLITE_REWARD_GETTITLE",
                                 {AsMarkup{fmt::format("<color=#{}>{}</color>", AmountColor, _entries.size())}});
        _noRewardsText->SetActive(_entries.empty());
        _detail->SetActive(!_entries.empty());
        for (std::size_t index = 0; index < _entries.size(); ++index) {
            const auto row = _itemTemplate->Instantiate<PlayerExchangeResultItem>(*_list);
            row->SetData(_entries[index], [this, index] { Select(index); });
        }
        if (!_entries.empty())
            Select(0);
    }

    void Select(std::size_t index) const {
        const auto& entry = _entries.at(index);
        if (entry.Player) {
            _itemName->SetText(entry.Player->Name);
            _itemDescription->SetText("");
        } else {
            _itemName->SetText(entry.Item->Name);
            _itemDescription->SetText(entry.Item->Desc);
        }
    }

    /// The preparation screen under this one was emptied already: go back past it.
    void OnCloseButtonClicked() {
        if (std::exchange(_closing, true))
            return;
        Screens().RemoveCurrentFromHistory();
        NavigateBack();
    }

    Bound<LocalizedText> _title{this, "resultTitle"};
    Bound<LocalizedText> _subTitle{this, "resultSubTitle"};
    Bound<LocalizedText> _rewardListTitle{this, "rewardListTitle"};
    Bound<Node> _noRewardsText{this, "rewardListNoRewardsEarnedText"};
    Bound<Node> _detail{this, "detail"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemDescription{this, "itemDescription"};
    Bound<Node> _list{this, "list"};
    Bound<Template> _itemTemplate{this, "itemTemplate"};
    Bound<Button> _proceedButton{this, "proceedButton"};
    std::vector<ExchangeRewardEntry> _entries;
    bool _closing = false;
};
VEXO_SCREEN(PlayerExchangeResultScreen)

} // namespace
} // namespace VEXO::Game::UI
