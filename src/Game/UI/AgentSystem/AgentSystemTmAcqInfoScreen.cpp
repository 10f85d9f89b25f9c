/*
 * Shows one special or exchange request before the user starts it: time left, rewards, team
 * conditions, empty material slots and the pin. Each change of AgentSystemState runs Render, which
 * reads the selected summary afresh and passes its first step down to the widgets. The reward
 * container decides which slot gets which reward, and each slot then finds the matching player
 * card or item picture itself. Nothing is kept between renders, so every widget has to be set or
 * hidden each time.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Errors.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/AgentSystem/AgentInfoWidgets.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"
#include "Game/UI/CommonComponents/LinkButton.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// One reward of a special request: a player's card or an item's picture.
class AgentRewardItemCardSlot final : public Core::UI::ComponentEx {
public:
    // Expects a slot that was hidden and then had its own node switched on, as
    // AgentRewardInfoContainer::Setup does. The shadow comes on only once there is something to
    // show, so a reward that can't be resolved leaves the slot blank. A nonzero Spid makes it a
    // player, otherwise Itemcode is looked up.
    void SetupReward(const Server::AgentRewardItem& reward) {
        _shadow->SetActive(false);
        if (reward.Spid != 0) {
            _itemIcon->GetNode().SetActive(false);
            // A reward that leaves its bound flag out takes either card.
            const auto& players = GetState<AgentSystemState>().RewardPlayers.Get();
            // The grade has to match as well as the id: a reward of grade 2 is not shown with the
            // same player's grade 1 card.
            const auto player = std::ranges::find_if(players, [&](const Ref<PlayerExpanded>& card) {
                return card->SpId() == reward.Spid && card->Grade() == reward.Grade &&
                       (!reward.Bound || card->Bound() == *reward.Bound);
            });
            // RewardPlayers may not hold the card yet. When AgentSystemState changes, Render sets
            // the slot up again and the search is repeated.
            if (player == players.end())
                return;
            _shadow->SetActive(true);
            _playerCard->GetNode().SetActive(true);
            _playerCard->Setup(*player).Forget();
            return;
        }
        const auto& items = GetState<StaticDataState>().Items.Get();
        // The item table can be null, which is treated like an unknown code: nothing is shown.
        const auto item = items ? items->ValueOr(std::to_string(reward.Itemcode)) : nullptr;
        if (!item)
            return;
        _playerCard->GetNode().SetActive(false);
        _itemIcon->GetNode().SetActive(true);
        _shadow->SetActive(true);
        if (ItemsHandler::IsCurrency(reward.Itemcode)) {
            try {
                const auto icon = ItemsHandler::GetCurrencyIcon(ItemsHandler::ItemIdToCurrencyItemID(reward.Itemcode),
                                                                BigInteger(0), GetState<StaticDataState>(), false);
                _itemIcon->SetSpriteAsync(CdnManager::GetItemInstantsIcon(icon)).Forget();
                return;
            } catch (const ArgumentError&) {
                // A code among the currencies' that names none shows as an item.
            }
        }
        _itemIcon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(reward.Itemcode), item->Icon)).Forget();
    }

    // Switches off the slot's own node too, so a caller that wants to fill it must activate that
    // node again.
    void Hide() const {
        GetNode().SetActive(false);
        _playerCard->GetNode().SetActive(false);
        _itemIcon->GetNode().SetActive(false);
    }

private:
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<CdnImage> _itemIcon{this, "itemIcon"};
    Bound<Node> _shadow{this, "shadow"};
};
VEXO_COMPONENT(AgentRewardItemCardSlot)

/// The first one or two rewards of a step; a random box stands on the left of what it comes with.
class AgentRewardInfoContainer final : public Core::UI::ComponentEx {
public:
    void Setup(const Server::AgentSubRequest& step) const {
        // Both slots are cleared first, since the previous step may have filled two where this one
        // has one reward or none.
        _rightSlot->Hide();
        _leftSlot->Hide();
        const auto& rewards = step.Reward;
        if (rewards.empty())
            return;
        _rightSlot->GetNode().SetActive(true);
        // A null second reward counts as a single reward, which takes the right slot alone.
        if (rewards.size() < 2 || !rewards[1])
            return _rightSlot->SetupReward(*rewards[0]);
        _leftSlot->GetNode().SetActive(true);
        // By default the second reward goes left and the first right. Only a box in first place
        // beside something else swaps them: box and player put the box left, and so do player and
        // box. Two boxes, or none, keep the default.
        const bool firstIsBox = IsRandomBox(*rewards[0]) && !IsRandomBox(*rewards[1]);
        _leftSlot->SetupReward(*rewards[firstIsBox ? 0 : 1]);
        _rightSlot->SetupReward(*rewards[firstIsBox ? 1 : 0]);
    }

private:
    static bool IsRandomBox(const Server::AgentRewardItem& reward) {
        return ItemsHandler::GetItemTypeByCode(std::to_string(reward.Itemcode)) == ItemType::ItemTypeRandombox;
    }

    Bound<AgentRewardItemCardSlot> _rightSlot{this, "rightSlot"};
    Bound<AgentRewardItemCardSlot> _leftSlot{this, "leftSlot"};
};
VEXO_COMPONENT(AgentRewardInfoContainer)

/// What a special or exchange request asks and gives: always its first step.
class AgentSystemTmAcqInfoScreen final : public Core::UI::Slice {
    void Start() override {
        SetUpAgentInfoControls(**_informationLinkButton, *_pinToggle, *_proceedButton);
        Subscribe<AgentSystemState>(&AgentSystemTmAcqInfoScreen::Render);
    }

    // Back always leads to the request list.
    void OnAndroidBackButton() override {
        // Acts on the current screen, so it has to come before Navigate; otherwise this screen
        // would stay in the history.
        Screens().RemoveCurrentFromHistory();
        Screens().Navigate(ScreenNames::AgentSystemQuestListScreen);
    }

    void OnClose() override {
        Dispatch(AgentTmAcqInfoScreenClosedAction{});
        Slice::OnClose();
    }

    void Render() const {
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        // Without a selected request or a first step, the widgets stay as they were. The check
        // also makes front() below valid.
        if (!summary || summary->SubRequests().empty())
            return;
        const auto& step = *summary->SubRequests().front();
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        // Time left is measured against the synchronized clock, not the device's. Both dates are
        // turned to UTC first, so a difference in time zone doesn't shift the result.
        _agentInfoPanel->Setup(*summary, summary->EndDate().ToUniversalTime() - now.ToUniversalTime());
        _agentRewardInfoContainer->Setup(step);
        _disclaimerText->SetKey("$M_AGENT_TOOLTIP_SPECIAL", {summary->Title()});
        RenderTeamRows(step);
        // Either condition may be absent or present but empty; both cases mean no slots. A request
        // with two player conditions and no item conditions still shows the list.
        const bool hasSlots = (step.ItemCondition && !step.ItemCondition->empty()) ||
                              (step.PlayerCondition && !step.PlayerCondition->empty());
        _materialCardsListView->GetNode().SetActive(hasSlots);
        if (hasSlots)
            _materialCardsListView->SetupEmptyMaterialCardsForPlayersAndItems(step.ItemCondition, step.PlayerCondition);
        // A cached pin counts only if it belongs to this request, and then wins over the summary's
        // value; a summary without a pin reads as off. Setting it without notifying keeps a render
        // from being taken for the user's tap.
        const bool cached = state.CachedPinData && state.CachedPinData->PinRequestId == summary->Id();
        _pinToggle->SetIsOnWithoutNotify(cached ? state.CachedPinData->IsPinned : summary->Pin().value_or(false));
    }

    // Fills one row per known condition kind: first the step's own conditions in their order, then
    // default texts for the kinds not used. With kinds A, B, C and a single condition of type B,
    // the rows read B, default A, default C. Conditions beyond the number of kinds or of laid out
    // rows are not shown.
    void RenderTeamRows(const Server::AgentSubRequest& step) const {
        std::vector<std::int64_t> kinds;
        for (const auto& [type, key] : AgentSystemLocalization::SpecialAgentTeamConditionHeadersLocKeys())
            kinds.push_back(type);
        const std::size_t rows = kinds.size();
        const auto& conditions = step.TeamCondition.value_or(std::vector<Ref<Server::RequestTeamCondition>>{});
        // The same figure goes to every row: the number of player conditions, or 0 when there are
        // none.
        const auto amount = step.PlayerCondition ? static_cast<std::int64_t>(step.PlayerCondition->size()) : 0;
        std::size_t next = 0;
        for (std::size_t index = 0; index < _conditionItems->size(); ++index) {
            const auto& row = _conditionItems->at(index);
            row->GetNode().SetActive(index < rows);
            if (index >= rows)
                continue;
            AgentSystemLocalization::HeaderAndCondition texts;
            if (next < conditions.size()) {
                texts = AgentSystemLocalization::GetTeamHeaderAndCondition(*conditions[next]);
                // Taking the kind out keeps a default row from repeating it. The index moves on
                // here, so the texts have to be read before this line.
                std::erase(kinds, conditions[next++]->Type);
            } else if (!kinds.empty()) {
                texts = AgentSystemLocalization::GetDefaultTeamHeaderAndCondition(kinds.front());
                kinds.erase(kinds.begin());
            }
            row->Setup(texts.Header, texts.Condition, AgentSystemMaterialType::Player, amount);
        }
    }

    Bound<LinkButton> _informationLinkButton{this, "informationLinkButton"};
    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<Toggle> _pinToggle{this, "pinToggle"};
    Bound<AgentInfoPanel> _agentInfoPanel{this, "agentInfoPanel"};
    Bound<AgentRewardInfoContainer> _agentRewardInfoContainer{this, "agentRewardInfoContainer"};
    Bound<std::vector<AgentConditionListItem>> _conditionItems{this, "conditionItems"};
    Bound<AgentMaterialCardsListView> _materialCardsListView{this, "materialCardsListView"};
    Bound<LocalizedText> _disclaimerText{this, "disclaimerText"};
};
VEXO_SCREEN(AgentSystemTmAcqInfoScreen)

} // namespace
} // namespace VEXO::Game::UI
