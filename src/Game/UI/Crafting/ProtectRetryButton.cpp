/*
 * Counts the items that may be used on the target card and opens the popup in which one is picked.
 * Start settles the kind of button, hides it if its feature is off, and otherwise follows the
 * items and the crafting target. Both paths lead to OnItems, which works from the latest item list
 * and the target card to set the counter, the hint and whether the button can be pressed. The
 * target handler reuses the list kept from the last item update.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The way to the protection, BP protection or retry items of a craft, with the number that may be used.
class ProtectRetryButton final : public Core::UI::ComponentEx {
    void Start() override {
        // The kind may change just below, so the later code reads _type and not the bound
        // _craftType.
        _type = static_cast<CraftType>(*_craftType);
        bool isShown = true;
        if (_type == CraftType::BpCraftProtection && !IsFeatureOn(FeatureSetConstants::FeatureSetIdCraftBpProtect)) {
            _type = CraftType::Protection;
            // Beside a protection button of its own the layout would show the same button twice.
            isShown = *_fallsBackToProtection;
        }
        // This tests the kind after the fallback: a BP button that became a protection button also
        // needs the protection feature. Returning here leaves a hidden button without
        // subscriptions or a click handler.
        if (!isShown || !IsFeatureOn(FeatureOf(_type))) {
            GetNode().SetActive(false);
            return;
        }
        GetNode().SetActive(true);
        // Both protection kinds follow the same item type. They part ways in OnItems, where the BP
        // button can be active without an item.
        const auto itemType =
            _type == CraftType::Retry ? ItemType::ItemTypePlayerCraftRetry : ItemType::ItemTypePlayerCraftProtect;
        Observe(GetStore<ItemsState::Store>().SelectItemsByType(itemType), &ProtectRetryButton::OnItems);
        // The crafting state holds only the target's id, so the players are followed as well: the
        // card behind an unchanged id can still change.
        Subscribe(&ProtectRetryButton::OnTargetChanged,
                  {Core::Store::StoreSubscription::To<CraftingPreparationState>(),
                   Core::Store::StoreSubscription::To<PlayersState>(PlayersState::DataGroupExpandedPlayers)});
        _label->SetKey(CaptionOf(_type));
        // A tap while a popup is open is ignored, so that popups do not stack.
        Button(GetNode()).OnClick([this] {
            if (!Screens().IsAnyPopupOpened())
                OpenPopup(AdditionalCraftingItemSelectionHalfPopupConfig{_type}).Forget();
        });
    }

    /// Each named as its tab of the item popup is, so that the protection bought with BP is told from the item's.
    static const char* CaptionOf(CraftType type) {
        switch (type) {
        case CraftType::Retry:
            return "$M_PLAYERCRAFT_ITEM_RETRY_BUTTON";
        case CraftType::BpCraftProtection:
            return "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_TITLE";
        case CraftType::Protection:
            break;
        }
        return "$M_PLAYERCRAFT_ITEM_PROTECTION_BUTTON_MS2408";
    }

    // Start calls this after the fallback, so the feature looked up is that of the kind really
    // shown. Protection leaves the switch and takes the return at the end.
    static std::string FeatureOf(CraftType type) {
        switch (type) {
        case CraftType::Retry:
            return FeatureSetConstants::FeatureSetIdCraftRetry;
        case CraftType::BpCraftProtection:
            return FeatureSetConstants::FeatureSetIdCraftBpProtect;
        case CraftType::Protection:
            break;
        }
        return FeatureSetConstants::FeatureSetIdCraftProtect;
    }

    void OnTargetChanged() {
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        // Without a target the card is null, and OnItems then counts the items without testing
        // whether they fit.
        _selectedPlayer = target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
        // A change of target brings no new item list, so the last one is counted again. Before the
        // first list arrives there is nothing to count.
        if (_itemsList)
            OnItems(*_itemsList);
    }

    void OnItems(const ItemsExpandedList& items) {
        _itemsList = items;
        const auto& clock = GetStore<SyncTimeState::Store>();
        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        std::int64_t count = 0;
        for (const auto& item : items) {
            // With a target, an item counts only if it is valid for that card at the current date,
            // so nothing counts until the clock is ready. Given stacks of 3 and 2 of which only
            // the first fits, the count is 3 with the target and 5 without one.
            if (!_selectedPlayer ||
                (clock.IsReady() &&
                 ItemsHandler::IsCraftingItemValid(*_selectedPlayer, *item, calculator, clock.SynchronizedDate())))
                count += item->Count();
        }
        _counter->SetActive(_type != CraftType::BpCraftProtection);
        _counter->SetText(std::to_string(count));
        ShowWhyNoneFits(items, count);
        bool active = count >= 1;
        // With no usable item the BP button can still be active, if the rules allow this card to
        // be protected with BP. The event is looked up by date, season and grade, hence the need
        // for both a target and a ready clock.
        if (count == 0 && _type == CraftType::BpCraftProtection && _selectedPlayer && clock.IsReady()) {
            const auto& state = GetState<CraftingPreparationState>();
            const auto event = EventsHandler::GetBestCraftBpProtectionEventInstance(
                GetState<EventsState>().ServerEvents, clock.SynchronizedDate(), _selectedPlayer->SeasonId(),
                _selectedPlayer->Grade());
            active = PlayerCraftingHandler::IsPlayerBpProtectable(
                _selectedPlayer.Get(), event, state.ProtectionConfig,
                state.GetCraftProtectionSpidConfig(_selectedPlayer->SpId()));
        }
        Button(GetNode()).SetInteractable(active);
        GetNode().Set("active", active);
    }

    /// Items held that none of fits the target leave the button dimmed: it says why, lest the player think the
    /// items lost. Most often the card's grade is below what every item takes.
    void ShowWhyNoneFits(const ItemsExpandedList& items, std::int64_t usable) const {
        // Entries with a count of 0 do not make the items held, so a player who owns none sees no
        // reason.
        const bool held = std::ranges::any_of(items, [](const auto& item) { return item->Count() > 0; });
        const bool noneFits = _selectedPlayer && held && usable == 0 && _type != CraftType::BpCraftProtection;
        _reason->SetActive(noneFits);
        if (!noneFits)
            return;
        std::optional<std::int64_t> lowestGrade;
        // An item without a minimum grade counts as 0. Minimums of 3 and 5 give 3, so a card of
        // grade 2 gets the text with "+3". A third item without a minimum brings the lowest to 0,
        // and that card gets the general text instead.
        for (const auto& item : items) {
            const auto& constraints = item->Constraints();
            const std::int64_t grade =
                constraints && constraints->Grade && constraints->Grade->Min ? *constraints->Grade->Min : 0;
            lowestGrade = std::min(lowestGrade.value_or(grade), grade);
        }
        if (lowestGrade && *lowestGrade > _selectedPlayer->Grade())
            _reason->SetKey("$M_PLAYERCRAFT_ITEM_FROM_GRADE", {"+" + std::to_string(*lowestGrade)});
        else
            _reason->SetKey("$M_PLAYERCRAFT_ITEM_NONE_FITS");
    }

    Bound<int> _craftType{this, "craftType"};
    /// Whether a BP protection button stands for the protection items while BP protection is switched off.
    Bound<bool> _fallsBackToProtection{this, "fallsBackToProtection", true};
    Bound<Text> _counter{this, "counter"};
    Bound<LocalizedText> _label{this, "label"};
    Bound<LocalizedText> _reason{this, "reason"};
    CraftType _type = CraftType::Protection;
    Ref<PlayerExpanded> _selectedPlayer;
    // Empty until the first item update, which OnTargetChanged uses to tell "not yet known" from
    // an empty list.
    std::optional<ItemsExpandedList> _itemsList;
};
VEXO_COMPONENT(ProtectRetryButton)

} // namespace VEXO::Game::UI
