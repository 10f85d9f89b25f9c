/*
 * Draws the exchange screen from the store and sends each choice back to it as an action. A change
 * in the exchange or the items runs Refresh, which redraws the player card, the top panel, the
 * item slots and last the request button's readiness. The screen itself keeps just that readiness
 * flag; the chosen player, offer and slots live in PlayerExchangeState. Holding the player card,
 * or a filled item card, turns on a clear mode that lasts until the next Refresh.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Pointer.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/AgentSystem/AgentConditionWidgets.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"

#include <algorithm>
#include <limits>

namespace VEXO::Game::UI {
namespace {

/// A count as the counters show it; no exchange asks for more than they can hold.
int ToCount(std::int64_t count) {
    // The clamp runs in 64 bits before the cast, so a large count stops at the limit instead of
    // wrapping: -5 gives 0 and 3,000,000,000 gives 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

/// A tap, or a hold of `_buttonPressingTime` that does something else; with a clear button for the hold's mode.
class PlayerExchangeHoldAndRelease final : public Core::UI::ComponentEx {
public:
    // An empty function switches the action off, since the callers below test it first; the screen
    // uses this to disable the hold while no exchange is selected.
    void SetOnHoldAction(std::function<void()> action) { _onHold = std::move(action); }
    void SetOnClickAction(std::function<void()> action) { _onClick = std::move(action); }
    void SetOnClearButtonAction(std::function<void()> action) { _onClear = std::move(action); }
    // Shows or hides the clear button and nothing else; a hold in progress is not touched.
    void SetClearMode(bool on) const { _clearButton->SetActive(on); }

    /// A press starts the count of the hold from nothing; `false` only ends the hold.
    void HandleHoldState(bool isPointerDown) {
        _isHoldingButton = isPointerDown;
        if (isPointerDown)
            _elapsedTime = 0;
    }
    /// A release, or any other touch, within a hold that has not yet run its action counts as a tap; the hold goes on.
    void HandleInteraction(bool isPointerUp) const {
        if (isPointerUp && _isHoldingButton)
            OnClick();
    }
    // Reached through HandleInteraction, so a release after a completed hold does not get here.
    void OnClick() const {
        if (_onClick)
            _onClick();
    }
    void OnHold() const {
        if (_onHold)
            _onHold();
    }

private:
    void Start() override {
        _clearButton->SetOnClick([this] {
            if (_onClear)
                _onClear();
        });
        // On release the tap is handled before the hold ends. In the other order _isHoldingButton
        // would already be false and HandleInteraction would drop every tap.
        GetNode().OnPointer(PointerEventType::Down, [this](const PointerEvent&) { HandleHoldState(true); });
        GetNode().OnPointer(PointerEventType::Up, [this](const PointerEvent&) {
            HandleInteraction(true);
            HandleHoldState(false);
        });
    }

    void Update() override {
        if (!_isHoldingButton)
            return;
        // Adds up frame times while the button is down. With the default 3.0 a release at 2.9
        // seconds is a tap, while the first frame past 3.0 runs the hold action.
        _elapsedTime += static_cast<float>(Time::DeltaTime().TotalSeconds());
        if (_elapsedTime > *_buttonPressingTime) {
            // Lowered before the action runs, so one press gives at most one hold action and the
            // release that follows is not taken for a tap.
            _isHoldingButton = false;
            OnHold();
        }
    }

    Bound<Button> _clearButton{this, "clearButton"};
    // In seconds, as Update compares it with a sum of TotalSeconds.
    Bound<float> _buttonPressingTime{this, "buttonPressingTime", 3.0F};
    bool _isHoldingButton = false;
    float _elapsedTime = 0;
    std::function<void()> _onHold;
    std::function<void()> _onClick;
    std::function<void()> _onClear;
};
VEXO_COMPONENT(PlayerExchangeHoldAndRelease)

/// Where one exchange is put together: the card to hand in, the items the offer takes, and what comes back.
class PlayerExchangePreparationScreen final : public Core::UI::Slice {
    // Wires the buttons, subscribes to both states and, when no exchange is selected yet, asks for
    // the player selection straight away.
    void Start() override {
        _playerSlot->SetOnClickAction([] { Dispatch(PlayerExchangeMaterialPlayerSelectRequestedAction{}); });
        _playerSlot->SetOnClearButtonAction([] { Dispatch(PlayerExchangeAllMaterialsClearAction{}); });
        _requestButton->SetOnClick([this] {
            // The flag is checked here as well as on the button's interactable state, so a
            // submission goes out only if the last CheckReadiness passed.
            if (_isReady)
                Dispatch(PlayerExchangeSubmissionRequestedAction{});
        });
        Subscribe<PlayerExchangeState, ItemsState>(&PlayerExchangePreparationScreen::Refresh);
        if (!GetState<PlayerExchangeState>().SelectedExchange)
            Dispatch(PlayerExchangeMaterialPlayerSelectRequestedAction{});
    }

    void OnClose() override {
        // The choices live in the store and would outlive the screen, so closing dispatches the
        // same action as the player card's clear button.
        Dispatch(PlayerExchangeAllMaterialsClearAction{});
        Slice::OnClose();
    }

    // ItemsState matters here because DrawItemSlots compares the owned counts with what each slot
    // asks for.
    void Refresh() {
        const auto& state = GetState<PlayerExchangeState>();
        DrawMaterialPlayer(state);
        DrawTopPanel(state);
        DrawItemSlots(state);
        CheckReadiness(state);
    }

    void DrawMaterialPlayer(const PlayerExchangeState& state) const {
        // ClearCard hides only the filled card; SetupPlayer or Init below then decides what shows.
        // SetupPlayer with a null player leaves the empty view.
        _targetCard->ClearCard();
        // Each redraw leaves clear mode, so after one slot is cleared the user has to hold again
        // to bring the buttons back.
        _playerSlot->SetClearMode(false);
        if (state.SelectedExchange) {
            _playerSlot->SetOnHoldAction([this] { TurnOnSlotsClearMode(); });
            _targetCard->SetupPlayer(state.MaterialPlayer);
        } else {
            _playerSlot->SetOnHoldAction({});
            _targetCard->Init();
        }
    }

    void DrawTopPanel(const PlayerExchangeState& state) const {
        // Card and rewards are hidden first, so the branch without an exchange can return early
        // with no reward of an earlier offer left on show.
        _topCard->ClearCard();
        _rewardContainer->ClearContainers();
        if (!state.SelectedExchange) {
            _titleText->SetKey("$SPID_AGENT_SCREEN_SUB_TITLE_1");
            _titleText->SetColor(*_bannerTextColorNormal);
            _descriptionText->GetNode().SetActive(true);
            _topCard->Init();
            _backgroundImage->SetSpriteAsync(CdnManager::GetExchangePlayer(*_emptyUiBgImage)).Forget();
            return;
        }
        const auto& offer = *state.SelectedExchange;
        const auto& presets = GetState<StaticDataState>().AgentEffectPresets;
        // A missing preset table and an effect without a preset both end in a null preset, and so
        // in the name "default".
        const auto preset = presets ? presets->ValueOr(offer.AgentSummary->Effect) : nullptr;
        const std::string effect = preset ? preset->Name : "default";
        if (effect == "default")
            _titleText->SetColor(*_bannerTextColorNormal);
        else if (effect == "icon_tm")
            _titleText->SetColor(*_bannerTextColorTm);
        _backgroundImage->SetSpriteAsync(CdnManager::GetSpecialAgentRewardBg(effect)).Forget();
        _rewardContainer->SetRewards(offer.ResultPlayerSpId, offer.RewardItems);
        _titleText->SetKey("$SPID_AGENT_SCREEN_SUB_TITLE_2");
        _descriptionText->GetNode().SetActive(false);
        _topCard->SetupPlayer(state.RewardPlayer);
    }

    // Resets all cards, then fills as many as there are cards, conditions and slots for: 4 cards
    // with 2 conditions use indexes 0 and 1, and the other two stay blank.
    void DrawItemSlots(const PlayerExchangeState& state) const {
        using enum AgentSystemMaterialType;
        // The reset covers cards past the offer's conditions too; otherwise their hold and deny
        // actions from an earlier offer would still work.
        for (const auto& card : *_itemCards) {
            card->ResetView();
            card->SetBackground(true);
            card->SetHoldAction({});
            card->SetDenyButtonAction({});
            card->SetDenyButtonAndDuplicatesTextActiveness(false);
            card->SetIdentifier(None, Item, std::nullopt);
        }
        if (!state.SelectedExchange)
            return;
        const auto& offer = *state.SelectedExchange;
        const auto& owned = GetState<ItemsState>().ExpandedItems.Get();
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const auto& items = GetState<StaticDataState>().Items;
        for (std::size_t index = 0; index < _itemCards->size() && index < offer.ConditionItems.size(); ++index) {
            const auto* slot = state.ExchangeMaterialItemsSlots.TryGet(static_cast<int>(index));
            if (!slot)
                break;
            const auto& card = _itemCards->at(index);
            // The callbacks run after the loop has moved on, so they capture this copy by value.
            const int slotIndex = static_cast<int>(index);
            const ExchangeItemData condition = offer.ConditionItems[index];
            // A filled slot shows the chosen item, and its deny button clears this slot alone. The
            // stock check below is for empty slots.
            if (const auto& chosen = (*slot)->SelectedItem) {
                card->SetItemCard(std::to_string(chosen->ItemId()), chosen->Icon());
                card->SetHoldAction([this] { TurnOnSlotsClearMode(); });
                card->SetDenyButtonAction([slotIndex] { Dispatch(PlayerExchangeMaterialSlotClearAction{slotIndex}); });
                continue;
            }
            const auto item = items->ValueOr(std::to_string(condition.ItemCode));
            // Counts what the slots have already claimed of this item, so the same stock is not
            // offered twice. Without a static row for the item nothing is counted as taken.
            std::int64_t taken = 0;
            for (const auto& [other, filled] : state.ExchangeMaterialItemsSlots) {
                if (item && filled->SelectedItem && filled->SelectedItem->ItemCode() == item->ItemId)
                    taken += filled->SelectedItemCount;
            }
            std::int64_t held = 0;
            bool matching = false;
            // An item can be owned in several stacks, so all that match at the synchronized time
            // are added up.
            for (const auto& owns : owned) {
                if (AgentSystemHandler::IsMatchingItem(*owns, condition.ItemCode, now)) {
                    matching = true;
                    held += owns->Count();
                }
            }
            // With 3 and 2 held in two stacks and 3 taken by another slot, 2 are left: enough for
            // a condition of 2, not for one of 4. The matching flag keeps a condition of 0 from
            // passing when no stack matches.
            const bool enough = matching && std::max<std::int64_t>(held - taken, 0) >= condition.Count;
            card->SetIdentifier(enough ? Item : None, enough ? None : Item, condition.Count);
            card->SetItemOnlyCondition("M_AGENT_REQUEST_ITEM_CONDITION", item ? item->Name : std::string(),
                                       item ? item->Desc : std::string(), condition.Count, false);
            // The mark above tells the count that the slot asks for, so the item's own line does not tell it again.
            card->SetItemOnlyLook(std::to_string(condition.ItemCode), std::string(), false);
            card->SetButtonAction([slotIndex] { Dispatch(PlayerExchangeMaterialSlotClickedAction{slotIndex}); });
        }
    }

    // Ready means a player is chosen and every condition has its slot filled with the right item
    // in exactly the right count.
    void CheckReadiness(const PlayerExchangeState& state) {
        bool ready = state.SelectedExchange && state.MaterialPlayer;
        std::int64_t selected = 0;
        std::int64_t required = 0;
        // Without both an exchange and a player the sums stay 0, so a player without an exchange
        // shows 0 of 0.
        if (ready) {
            const auto& conditions = state.SelectedExchange->ConditionItems;
            for (std::size_t index = 0; index < conditions.size(); ++index) {
                required += conditions[index].Count;
                const auto* slot = state.ExchangeMaterialItemsSlots.TryGet(static_cast<int>(index));
                // For conditions of 3 and 2 with only the first slot filled, selected is 3,
                // required is 5 and the request stays disabled.
                if (slot && (*slot)->SelectedItem && (*slot)->SelectedItem->ItemCode() == conditions[index].ItemCode) {
                    selected += (*slot)->SelectedItemCount;
                    ready = ready && (*slot)->SelectedItemCount == conditions[index].Count;
                } else {
                    ready = false;
                }
            }
        }
        _conditions->GetNode().SetActive(state.MaterialPlayer != nullptr);
        if (state.MaterialPlayer)
            _conditions->SetUpCountContainers({ToCount(selected), ToCount(required)}, {0, 0}, {1, 1}, {0, 0});
        // The conditional yields a temporary vector in either case, and binding it to a const
        // reference keeps it alive to the end of the method.
        const auto& steps = state.SelectedExchange ? state.SelectedExchange->AgentSummary->Subrequests
                                                   : std::vector<Ref<Server::AgentSubRequest>>{};
        // Only the first subrequest decides the hint; the empty test has to come first because
        // front() needs an element.
        _requestHint->SetActive(!steps.empty() && AgentSystemHandler::IsAgentRequestFailPossible(steps.front().Get()));
        _isReady = ready;
        _requestButton->SetInteractable(ready);
    }

    // Shows a clear button on the player card and on each filled slot. It changes no state, so the
    // next Refresh undoes it.
    void TurnOnSlotsClearMode() const {
        const auto& state = GetState<PlayerExchangeState>();
        if (!state.SelectedExchange)
            return;
        _playerSlot->SetClearMode(true);
        for (std::size_t index = 0; index < _itemCards->size(); ++index) {
            // A card with no slot, or with a slot that holds no item, gets no deny button, as
            // there is nothing to clear.
            const auto* slot = state.ExchangeMaterialItemsSlots.TryGet(static_cast<int>(index));
            _itemCards->at(index)->SetDenyButtonAndDuplicatesTextActiveness(slot && (*slot)->SelectedItem);
        }
    }

    void OnAndroidBackButton() override { NavigateBack(); }

    Bound<Button> _requestButton{this, "requestButton"};
    Bound<Node> _requestHint{this, "requestHint"};
    Bound<AgentSystemConditions> _conditions{this, "conditions"};
    Bound<PlayerExchangeRewardContainer> _rewardContainer{this, "rewardContainer"};
    Bound<CdnImage> _backgroundImage{this, "backgroundImage"};
    Bound<LocalizedText> _titleText{this, "titleText"};
    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
    Bound<PlayerExchangeCard> _topCard{this, "topCard"};
    Bound<PlayerExchangeCard> _targetCard{this, "targetCard"};
    Bound<PlayerExchangeHoldAndRelease> _playerSlot{this, "playerSlot"};
    Bound<std::vector<Handle<MaterialCard>>> _itemCards{this, "itemCards"};
    Bound<Color> _bannerTextColorNormal{this, "bannerTextColorNormal"};
    Bound<Color> _bannerTextColorTm{this, "bannerTextColorTm"};
    Bound<std::string> _emptyUiBgImage{this, "emptyUiBgImage", std::string("bg_agentExchangePlayer_m_0001_s")};
    // False until CheckReadiness has run, so an early press on the request button sends nothing.
    bool _isReady = false;
};
VEXO_SCREEN(PlayerExchangePreparationScreen)

} // namespace
} // namespace VEXO::Game::UI
