/*
 * Prices BP protection for the craft's target card and keeps the slider, price, status line and
 * apply button in step with the stores. Start wires the controls once, or turns them off when
 * there is no protection config. After that a slider move goes to OnPercentageChanged, which
 * stores the amount in _needBpValue and then calls UpdateStatus, while a change of items or of the
 * preparation goes straight to UpdateStatus. The eligibility check compares the account's money
 * with _needBpValue, so the amount has to be stored before the status is worked out.
 */
#include "Game/UI/Crafting/HalfPopups/BpCraftProtectPanel.h"

#include "Core/Logger/Loggers.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Crafting/CraftBpProtectionPercentageSlider.h"
#include "Server/EventRecords.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

// Takes decimal digits; a card without a base price has already been given "0" by the callers.
std::string ShownPrice(const std::string& digits) {
    return CurrencyFormatHandler::FormatCurrency(BigInteger::Parse(digits), true);
}

} // namespace

// Until the clock is synchronised this is a default DateTime, so events are looked up for that
// date and not for the device's own time.
DateTime BpCraftProtectPanel::Now() const {
    const auto& clock = GetStore<SyncTimeState::Store>();
    return clock.IsReady() ? clock.SynchronizedDate() : DateTime{};
}

// Definition may be null, so callers test it before they read anything else of the event.
EventsHandler::BpProtection BpCraftProtectPanel::BestEventFor(const PlayerExpanded& player) const {
    return EventsHandler::GetBestCraftBpProtectionEvent(GetState<EventsState>().ServerEvents, Now(), player.SeasonId(),
                                                        player.Grade());
}

// Looked up by id on each call, so callers see the card as the store has it now. Null when no
// target is chosen, which every caller has to allow for.
Ref<PlayerExpanded> BpCraftProtectPanel::Target() const {
    const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
    return target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
}

void BpCraftProtectPanel::Start() {
    const auto target = Target();
    const auto& state = GetState<CraftingPreparationState>();
    // Nothing is wired or subscribed on this path, and _isConfigured stays false, so a later call
    // of UpdateStatus leaves the controls off too.
    if (!state.ProtectionConfig) {
        Core::Loggers::DefaultLogger.LogError("Protection config is null");
        _slider->SetActivate(false);
        _applyButton->SetInteractable(false);
        _statusText->SetActive(false);
        _eventTargetInfo->SetActive(false);
        return;
    }
    // Has to be set before OnPercentageChanged runs below: UpdateStatus turns everything off and
    // returns while this is false.
    _isConfigured = true;
    SetActivate();
    _applyButton->OnClick([this] {
        Dispatch(CraftBpProtectionAppliedAction{BpProtectionInfo{.ProtectionPercentage = _slider->Count()}});
    });
    Observe(_slider->OnValueChanged, &BpCraftProtectPanel::OnPercentageChanged);
    // Brings back the percentage applied earlier, or 0 when none was.
    _slider->SetCount(state.BpProtectionInfo ? state.BpProtectionInfo->ProtectionPercentage : 0);
    // The target is tested first because the last term dereferences it.
    ShowEventTargetInfo(target &&
                        CheckPlayerProtectionEligibility(state.ProtectionConfig, target.Get()) == IsProtectible::Yes &&
                        IsEventTarget(*target).first);
    ShowFullProtection();
    // The conditional makes a temporary optional, and the const reference keeps it alive to the
    // end of the method.
    const auto& basePrice = target ? target->BasePrice() : std::nullopt;
    _basePrice->SetText(ShownPrice(basePrice.value_or("0")));
    // Called directly, so the price is filled in whether or not SetCount reported a change.
    OnPercentageChanged(_slider->Count());
    Subscribe<ItemsState, CraftingPreparationState>(&BpCraftProtectPanel::UpdateStatus);
}

// Decides the slider from the event and the config alone. ProtectionConfig is dereferenced
// unchecked, so call this only after Start's null check. With a target, UpdateStatus sets the
// slider again from the full eligibility check.
void BpCraftProtectPanel::SetActivate() const {
    const auto target = Target();
    if (!target) {
        _slider->SetActivate(false);
        return;
    }
    // An event for the card opens the slider whatever grades and classes the config lists.
    if (BestEventFor(*target).Definition) {
        _slider->SetActivate(true);
        return;
    }
    const auto& config = GetState<CraftingPreparationState>().ProtectionConfig->Config;
    const auto& grade = config ? config->Grade : nullptr;
    // Both ends are inclusive and a missing end is open: with Min 3 and no Max, grade 3 fits and
    // grade 2 does not.
    const bool gradeFits =
        !grade || ((!grade->Min || target->Grade() >= *grade->Min) && (!grade->Max || target->Grade() <= *grade->Max));
    // An empty class list admits every card; otherwise the card's SeasonId must be in it.
    const bool classFits =
        !config || config->Class.empty() || std::ranges::find(config->Class, target->SeasonId()) != config->Class.end();
    _slider->SetActivate(gradeFits && classFits);
}

std::string BpCraftProtectPanel::CalcNeedBp(const PlayerExpanded& targetPlayer, int percentage,
                                            bool useDiscount) const {
    const auto& state = GetState<CraftingPreparationState>();
    const int rate = PlayerCraftingHandler::GetCraftRate(
        state.ProtectionConfig, state.GetCraftProtectionSpidConfig(targetPlayer.SpId()), targetPlayer.Grade());
    // Stays 0 when the caller wants the undiscounted price or when the best event carries no BP
    // protection.
    int discount = 0;
    if (useDiscount) {
        if (const auto event = BestEventFor(targetPlayer); event.Definition && event.Definition->CraftBpProtection)
            discount = static_cast<int>(event.Definition->CraftBpProtection->DiscountRate);
    }
    return PlayerCraftingHandler::CalcBpProtectPrice(targetPlayer.BasePrice().value_or("0"), percentage, rate,
                                                     discount);
}

void BpCraftProtectPanel::OnPercentageChanged(int value) {
    const auto target = Target();
    if (!target) {
        _needBpValue = BigInteger(0);
        _needBp->SetText("0");
        return;
    }
    const std::string price = CalcNeedBp(*target, value, true);
    // Stored before UpdateStatus, which would otherwise judge the money against the previous
    // percentage's price.
    _needBpValue = BigInteger::Parse(price);
    _needBp->SetText(ShownPrice(price));
    UpdateStatus();
}

// Asks with the event instance, unlike BestEventFor, and with the card's own protection config
// beside the general one.
bool BpCraftProtectPanel::IsProtectable(const PlayerExpanded& player) const {
    const auto& state = GetState<CraftingPreparationState>();
    const auto event = EventsHandler::GetBestCraftBpProtectionEventInstance(GetState<EventsState>().ServerEvents, Now(),
                                                                            player.SeasonId(), player.Grade());
    return PlayerCraftingHandler::IsPlayerBpProtectable(&player, event, state.ProtectionConfig,
                                                        state.GetCraftProtectionSpidConfig(player.SpId()));
}

void BpCraftProtectPanel::ShowFullProtection() const {
    const auto target = Target();
    if (target && IsProtectable(*target)) {
        // The rate that the price is reckoned with, a card's own rate of 0 falling back to the general one.
        const auto& state = GetState<CraftingPreparationState>();
        const int rate = PlayerCraftingHandler::GetCraftRate(
            state.ProtectionConfig, state.GetCraftProtectionSpidConfig(target->SpId()), target->Grade());
        _fullProtectionGuideText->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_5_2", {rate});
        _fullProtectionIcon->SetActive(true);
        // Full protection is priced without the event's discount, so during an event it can differ
        // from the slider's price at 100.
        _fullProtectionPrice->SetText(ShownPrice(CalcNeedBp(*target, 100, false)));
        return;
    }
    // The words that stand in for the price are no amount of BP.
    _fullProtectionIcon->SetActive(false);
    // The price is a plain Text and takes finished words, so the string is fetched here; the guide
    // text below is given the key instead.
    const std::string notAvailable =
        Core::ServiceLocator::Get<Localization>().GetString("M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_6_1");
    _fullProtectionPrice->SetText(notAvailable.empty() ? "-" : notAvailable);
    _fullProtectionGuideText->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_6_1");
}

BpCraftProtectPanel::IsProtectible
BpCraftProtectPanel::CheckPlayerProtectionEligibility(const Ref<Server::CraftProtectionConfig>& config,
                                                      const PlayerExpanded* player) const {
    // The first reason found is the one reported, so the order of the checks decides the message:
    // a card that is among the materials while a protection item is also in use gives
    // NoSameSpidIsInMaterials.
    if (!player)
        return IsProtectible::NoTarget;
    const auto& state = GetState<CraftingPreparationState>();
    if (IsProtectable(*player)) {
        // The pair's SeasonId is matched with the card's SpId, not with the card's SeasonId.
        if (std::ranges::any_of(state.MaterialPlayersInformation,
                                [&](const CraftingMaterialPair& pair) { return pair.SeasonId == player->SpId(); }))
            return IsProtectible::NoSameSpidIsInMaterials;
        if (state.ProtectionItem)
            return IsProtectible::NoUsedProtectItem;
        const std::string money = GetState<AccountState>().Currency().Money;
        // Money equal to the price is enough: with a price of 500, holding 500 passes and 499
        // gives NoLackOfBp. An empty amount counts as 0.
        if (BigInteger::Parse(money.empty() ? "0" : money) < _needBpValue)
            return IsProtectible::NoLackOfBp;
        return IsProtectible::Yes;
    }
    // A card that cannot be protected is either on the block list or reported as NoTarget, which
    // therefore also covers a target that is present.
    const auto& blocked = config ? config->BlockPlayers : std::vector<std::int64_t>{};
    return std::ranges::find(blocked, player->SpId()) != blocked.end() ? IsProtectible::NoBlockPlayer
                                                                       : IsProtectible::NoTarget;
}

// Cast in the same way as in CalcNeedBp, so the discount in the status text is the one used in the
// price.
std::pair<bool, int> BpCraftProtectPanel::IsEventTarget(const PlayerExpanded& player) const {
    const auto event = BestEventFor(player);
    if (!event.Definition || !event.Definition->CraftBpProtection)
        return {false, 0};
    return {true, static_cast<int>(event.Definition->CraftBpProtection->DiscountRate)};
}

void BpCraftProtectPanel::ShowEventTargetInfo(bool shown) {
    _eventTargetInfo->SetActive(shown);
    if (!shown)
        return;
    // The target and event are looked up again at the click, since either may have changed after
    // the button was wired.
    _eventTargetInfoButton->SetOnClick([this] {
        const auto target = Target();
        if (!target)
            return;
        const auto event = BestEventFor(*target);
        if (!event.Definition)
            return;
        OpenPopup(CraftBpProtectionEventTargetInfoPopupConfig{.Title = event.Definition->Title,
                                                              .CraftBpProtection = event.Definition->CraftBpProtection,
                                                              .DueDate = event.Definition->EndAt.ToLocalTime(),
                                                              .Count = event.Count.value_or(0),
                                                              .TargetClassId = target->SeasonId()})
            .Forget();
    });
}

// Starts with everything off and lets each outcome turn on what it allows, so an early return
// leaves the panel disabled.
void BpCraftProtectPanel::UpdateStatus() {
    _statusText->SetActive(false);
    _applyButton->SetInteractable(false);
    _slider->SetActivate(false);
    const auto& state = GetState<CraftingPreparationState>();
    if (!_isConfigured || !state.ProtectionConfig || !state.TargetPlayerServerPlayerId)
        return;
    const auto target = Target();
    // Both colours are reset because an earlier pass may have left the price in the invalid colour
    // or the status in the valid one.
    _needBp->SetColor(*_priceColor);
    _statusText->SetColor(*_statusInvalidColor);
    const auto show = [this](const char* key) {
        _statusText->SetActive(true);
        _statusText->SetKey(key);
    };
    // The target may be null here; the check then answers NoTarget. Yes is returned only for a
    // real card, so that case may dereference it.
    switch (CheckPlayerProtectionEligibility(state.ProtectionConfig, target.Get())) {
    case IsProtectible::Yes: {
        _applyButton->SetInteractable(true);
        _slider->SetActivate(true);
        // Without an event an eligible target shows no status text at all.
        if (const auto [isEventTarget, discount] = IsEventTarget(*target); isEventTarget) {
            _statusText->SetActive(true);
            _statusText->SetColor(*_statusValidColor);
            _statusText->SetKey("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_DESC_2", {discount});
            ShowEventTargetInfo(true);
        }
        break;
    }
    case IsProtectible::NoTarget:
        show("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_DESC_1");
        break;
    case IsProtectible::NoSameSpidIsInMaterials:
        show("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_DESC_2");
        break;
    case IsProtectible::NoUsedProtectItem:
        show("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_DESC_3");
        break;
    case IsProtectible::NoBlockPlayer:
        show("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_DESC_5");
        break;
    case IsProtectible::NoLackOfBp:
        // The slider stays usable here, so that another percentage can be chosen when the money
        // falls short.
        _slider->SetActivate(true);
        show("$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EXCEPTION_DESC_4");
        _needBp->SetColor(*_statusInvalidColor);
        break;
    }
}

VEXO_COMPONENT(BpCraftProtectPanel)

/// A tooltip that its close button hides.
class CraftBpProtectClassTooltip final : public Core::UI::ComponentEx {
    // Closing hides the button as well as the node, and nothing here turns either back on.
    void Start() override {
        _closeButton->OnClick([this] {
            _closeButton->SetActive(false);
            GetNode().SetActive(false);
        });
    }

    Bound<Button> _closeButton{this, "closeButton"};
};
VEXO_COMPONENT(CraftBpProtectClassTooltip)

} // namespace VEXO::Game::UI
