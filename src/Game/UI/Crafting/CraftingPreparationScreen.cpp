/*
 * Draws the place where a craft is put together and starts the craft. The choices live in
 * CraftingPreparationState: a tap opens a popup or dispatches an action, the store changes, and
 * the subscribed components redraw from it instead of passing choices to each other. The free
 * helpers turn that state into cards, a chance and a boost rate; strip and screen share them, so
 * both judge by the same numbers. The screen builds a record for the panel, and shares one flag
 * with the strip that blocks taps while a popup or a craft is pending.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Tween.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/Crafting/CraftingPlayerInfo.h"
#include "Game/UI/Crafting/CraftingProbabilityBar.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Players/PlayerCard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace VEXO::Game::UI {
namespace {

// Gives the free functions below the read access that components have through their own GetState.
// It hands out a reference into the store, not a copy.
template <class State>
const State& StateOf() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

using Handler = PlayerCraftingHandler;

/// The chance without a boost, what a boost makes of it, and the additions that the craft carries.
struct CraftingPointsWithEventBoostRate {
    // A fraction where 1 is certain, before the boost. The craft button depends on this value and
    // not on the boosted one.
    double CraftingProbabilityWithoutEvent = 0;
    // Null when no event boosts the craft; BoostRateOf then yields 0.
    Ref<Server::EventInstance> CraftingEvent;
    // Set when a material shares the target's SpId. Custody comes from a separate source, a chosen
    // ProtectionItem, so both can be true at once, and Craft asks for confirmation in that case.
    bool IsProtectionApplied = false;
    bool IsCustodyApplied = false;
    int BpCraftProtectionPercentage = 0;
};

// Null in two cases that callers treat alike: no target is chosen, or the chosen id is no longer
// found among the user's cards.
Ref<PlayerExpanded> TargetCard() {
    const auto& target = StateOf<CraftingPreparationState>().TargetPlayerServerPlayerId;
    return target ? FindPlayer(StateOf<PlayersState>().Cards(), *target) : nullptr;
}

/// The chosen materials that are still among the user's cards, in the order chosen.
PlayerList MaterialCards() {
    // Ids without a card are dropped and the rest close up: of three chosen ids with the second
    // gone, two cards remain, at positions 0 and 1. An index into this list is therefore no index
    // into MaterialPlayersInformation.
    PlayerList cards;
    for (const auto& pair : StateOf<CraftingPreparationState>().MaterialPlayersInformation) {
        if (const auto card = FindPlayer(StateOf<PlayersState>().Cards(), pair.ServerId))
            cards.push_back(card);
    }
    return cards;
}

// Works from the ids in the state and does not look the cards up, unlike MaterialCards. The result
// is the chance before any boost; callers add the boost through GetBoostedProbability.
double Probability() {
    const auto& state = StateOf<CraftingPreparationState>();
    std::vector<std::string> ids;
    for (const auto& pair : state.MaterialPlayersInformation)
        ids.push_back(pair.ServerId);
    return Handler::GetCraftingProbability(ids, *state.MaterialPoints, state.RequirementPoints);
}

// In whole percent, as the panel prints it: 30 shows as "+30%". A missing event, meta or boost
// counts as 0, so callers may pass a null event.
std::int64_t BoostRateOf(const Ref<Server::EventInstance>& event) {
    return event && event->Meta && event->Meta->CraftBoost ? event->Meta->CraftBoost->BoostRate : 0;
}

// Compares SpId and not the server id, since two separate cards of the user can share one SpId.
bool HasCopyOfTarget(const PlayerExpanded& target) {
    const auto materials = MaterialCards();
    return std::ranges::any_of(materials,
                               [&](const Ref<PlayerExpanded>& card) { return card->SpId() == target.SpId(); });
}

} // namespace

/// One material of the strip: a chosen card, or room for one.
class CraftingMaterialSlot final : public Core::UI::ComponentEx {
public:
    // Raising the number makes a drawing still under way out of date. Without it, a card whose
    // setup ends later would appear in a slot that has since been emptied.
    void ShowEmpty(bool showsPlus) {
        ++_drawing;
        _playerCard->SetActive(false);
        _plusIndicator->SetActive(showsPlus);
    }
    // The visible plus is the one record of whether an empty slot may open the material popup;
    // OnSlotClicked asks for it here.
    bool ShowsPlus() const { return _plusIndicator->IsActive(); }
    /// The card appears once it is drawn, never half drawn; only the latest card of the slot appears.
    void ShowCard(const Ref<PlayerExpanded>& card, bool isRestore) {
        _plusIndicator->SetActive(false);
        _playerCard->SetActive(false);
        DrawCard(card, isRestore, ++_drawing).Forget();
    }

private:
    // The card is taken by value because the coroutine goes on after ShowCard has returned.
    Task<> DrawCard(Ref<PlayerExpanded> card, bool isRestore, std::uint64_t drawing) {
        co_await _playerCard->Setup(card, {.Overrides = {.Level = 1}, .IsRestoreActive = isRestore});
        // Setups may end out of order. If card A starts as drawing 1 and card B as drawing 2, A
        // finds _drawing at 2 when it ends and leaves the node hidden, and B's own check then
        // shows it.
        if (drawing == _drawing)
            _playerCard->SetActive(true);
    }

    // Number of the latest request for this slot, raised by ShowEmpty and ShowCard alike.
    std::uint64_t _drawing = 0;
    Bound<Node> _plusIndicator{this, "plusIndicator"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
};
VEXO_COMPONENT(CraftingMaterialSlot)

/// The strip of materials under the target, with its guide line.
class CraftingMaterials final : public Core::UI::ComponentEx {
public:
    // Cleared when the material popup opens and when a craft starts, and set again by the screen's
    // OnShow. OnCraft also reads it, so a popup that is about to open holds back the craft.
    bool PlayerCardButtonsEnabled = true;

private:
    // Each handler captures its slot's index, which OnSlotClicked compares with the number of
    // cards drawn.
    void Start() override {
        for (std::size_t slot = 0; slot < _slots->size(); ++slot)
            Button(_slots->at(slot)->GetNode()).OnClick([this, slot] { OnSlotClicked(slot); });
        _hintDescriptionLocalizedText->SetKey("$M_AGENT_GROWTH_UX_CRAFT_003");
        _restoreHintIcon->SetActive(false);
        // Two states feed the strip: the chosen target and materials, and the event whose boost
        // decides whether more material still helps.
        Subscribe<CraftingPreparationState, CraftingPreparationDerivativeState>(&CraftingMaterials::OnUpdate);
    }

    void Update() override {
        if (!_isRestoreActive)
            return;
        // The guide texts rotate while a copy of the target lies in the strip. The count restarts
        // from 0 after each change, so the time beyond the interval is dropped and not carried
        // over.
        _accum += static_cast<float>(Time::DeltaTime().TotalSeconds());
        if (_accum > *_guideTextUpdateInterval) {
            _accum = 0;
            ShowNextGuideText();
        }
    }

    // Redraws the whole strip from the store. With five slots and two materials, slots 0 and 1
    // draw cards and slots 2 to 4 are empty, with a plus if there is a target and the boosted
    // chance is below 1.
    void OnUpdate() {
        const auto target = TargetCard();
        _materials = MaterialCards();
        const auto& event = GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent;
        const double boosted = Handler::GetBoostedProbability(Probability(), BoostRateOf(event));
        _isRestoreActive = false;
        for (std::size_t slot = 0; slot < _slots->size(); ++slot) {
            if (slot >= _materials.size()) {
                // At a boosted chance of 1 or more further material adds nothing, so the plus
                // disappears and with it the way into the popup.
                _slots->at(slot)->ShowEmpty(target && boosted < 1);
                continue;
            }
            const auto& card = _materials.at(slot);
            // Without a target the chosen materials are not drawn, and the slot offers no plus
            // either.
            if (!target) {
                _slots->at(slot)->ShowEmpty(false);
                continue;
            }
            // Marks the first copy of the target and no later one: with copies in slots 1 and 3,
            // slot 1 alone gets the restore mark.
            const bool restore = !_isRestoreActive && card->SpId() == target->SpId();
            _isRestoreActive = _isRestoreActive || restore;
            _slots->at(slot)->ShowCard(card, restore);
        }
        _restoreHintIcon->SetActive(_isRestoreActive);
        if (_isRestoreActive) {
            // The first guide text appears at once and then stays for a full interval. The index
            // is not reset, so the rotation goes on from where it last stopped.
            _accum = 0;
            ShowNextGuideText();
        } else {
            _hintDescriptionLocalizedText->SetKey("$M_AGENT_GROWTH_UX_CRAFT_003");
        }
    }

    void ShowNextGuideText() {
        if (_guideTextKeys->empty())
            return;
        // Keeps the lookup below in range should the list be shorter than when the index was
        // stored.
        if (_guideTextIndex >= _guideTextKeys->size())
            _guideTextIndex = 0;
        const std::string key = _guideTextKeys->at(_guideTextIndex);
        // Wraps at the end: three keys are shown as 0, 1, 2, 0.
        _guideTextIndex = (_guideTextIndex + 1) % _guideTextKeys->size();
        const Ref<Server::StaticPLAYERCRAFTSTATICVALUES>& values = GetState<StaticDataState>().PlayerCraftStaticValues;
        // This text has places for the lowest and highest critical grade. Until the static values
        // are there, the key is set without them.
        if (key == "$M_PLAYERCRAFT_GUIDE_MSG04" && values && values->Playercraft)
            _hintDescriptionLocalizedText->SetKey(key, {std::to_string(values->Playercraft->MinCriticalGrade),
                                                        std::to_string(values->Playercraft->MaxCriticalGrade)});
        else
            _hintDescriptionLocalizedText->SetKey(key);
    }

    // The index decides the meaning of the tap: below the card count it reports the card as
    // selected, at or above it the tap may open the material popup. The animation comes before the
    // check for enabled slots, so it also plays while they are blocked.
    void OnSlotClicked(std::size_t slot) {
        // A filled slot also draws the eye to the chance, once the strip holds enough to compare.
        if (slot < _materials.size() &&
            std::cmp_greater_equal(_materials.size(), *_minimumRequiredNumberOfPlayersForAdditionalAnimation))
            PlayInfoAnimation();
        if (!PlayerCardButtonsEnabled || !GetState<CraftingPreparationState>().TargetPlayerServerPlayerId)
            return;
        if (slot < _materials.size()) {
            Dispatch(CraftingMaterialPlayerSelectedAction{_materials.at(slot)->ServerPlayerId()});
            return;
        }
        // An empty slot without a plus ignores the tap, as no material can be added.
        if (!_slots->at(slot)->ShowsPlus())
            return;
        // The screen's show step enables the slots again when the popup has closed.
        PlayerCardButtonsEnabled = false;
        OpenPopup(CraftingMaterialPlayerHalfPopupConfig{}).Forget();
    }

    void PlayInfoAnimation() const {
        // The sequence is bound as optional, so a layout may leave it out.
        if (!*_onClickCraftingInfoAnimation)
            return;
        // Rewinding first lets a second tap play the animation from its start again.
        _onClickCraftingInfoAnimation->Rewind();
        _onClickCraftingInfoAnimation->Play();
    }

    Bound<std::vector<CraftingMaterialSlot>> _slots{this, "slots"};
    Bound<LocalizedText> _hintDescriptionLocalizedText{this, "hintDescriptionText"};
    Bound<std::vector<std::string>> _guideTextKeys{this, "guideTextKeys"};
    /// Set by the screen that holds the strip.
    Bound<Sequence> _onClickCraftingInfoAnimation{this, "onClickCraftingInfoAnimation", IfPresent};
    Bound<int> _minimumRequiredNumberOfPlayersForAdditionalAnimation{
        this, "minimumRequiredNumberOfPlayersForAdditionalAnimation", 2};
    Bound<Node> _restoreHintIcon{this, "restoreHintIcon"};
    Bound<float> _guideTextUpdateInterval{this, "guideTextUpdateInterval", 2.f};
    PlayerList _materials;
    bool _isRestoreActive = false;
    float _accum = 0;
    std::size_t _guideTextIndex = 0;
};
VEXO_COMPONENT(CraftingMaterials)

/// The chance of success with its bar, and the lines of protection, custody and boost.
class CraftInfoPanel final : public Core::UI::ComponentEx {
public:
    // The single way into the panel. No record means a default one, so the zero chance and the
    // inactive lines go through the same code as real values.
    void SetUp(const std::optional<CraftingPointsWithEventBoostRate>& record) const {
        const auto value = record.value_or(CraftingPointsWithEventBoostRate{});
        SetProtectionLine(value.IsProtectionApplied);
        SetCustodyLine(value.IsCustodyApplied, value.BpCraftProtectionPercentage);
        SetBoostLines(value.CraftingEvent);
        const double p = value.CraftingProbabilityWithoutEvent;
        // The bar takes both chances as they come, since it clamps them itself; the text below
        // needs its own clamping.
        const double secondary = Handler::GetBoostedProbability(p, BoostRateOf(value.CraftingEvent));
        _craftingProbabilityBar->SetFillAmount(static_cast<float>(p), static_cast<float>(secondary));
        // std::clamp passes a NaN through, and converting a NaN to int is undefined, so it is
        // caught first and shown as 0.
        const double shown = std::isnan(secondary) ? 0.0 : std::clamp(secondary, 0.0, 1.0);
        // Rounds down so that a near certainty never reads as certain: 0.999 gives 99%, and 100%
        // needs the full chance.
        _probabilityText->SetText(std::to_string(static_cast<int>(std::floor(shown * 100))) + "%");
    }

private:
    void Start() override {
        _custodyButton->SetInteractable(false);
        _custodyButton->OnClick([] { OpenPopup(CraftLevelProtectionPopupConfig{}).Forget(); });
        _protectionTooltipButton->OnClick([this] {
            ShowTooltip(*_protectionTooltipButton, *_protectionTooltipOffset,
                        LocalizeKey("M_AGENT_GROWTH_UX_CRAFT_001"));
        });
        _craftProbabilityTooltipButton->OnClick([this] {
            // Read at the tap and not in Start, so that values which arrive later are used; until
            // then the grade is shown as 0.
            const Ref<Server::StaticPLAYERCRAFTSTATICVALUES>& values =
                GetState<StaticDataState>().PlayerCraftStaticValues;
            const std::int64_t grade = values && values->Playercraft ? values->Playercraft->MaxCriticalGrade : 0;
            ShowTooltip(*_craftProbabilityTooltipButton, *_craftProbabilityTooltipOffset,
                        LocalizeKey("M_AGENT_GROWTH_UX_CRAFT_002", {std::to_string(grade)}));
        });
        // Puts the panel into its empty state before the screen delivers a record.
        SetUp(std::nullopt);
    }

    static void ShowTooltip(const Button& button, Vector2 offset, std::string text) {
        ShowHint({button, HintOnBoundsPosition::Up, HintDirection::UpRight, offset}, BaseHintData{{}, std::move(text)});
    }

    void SetProtectionLine(bool applied) const {
        _protectionLine->Set("active", applied);
        _targetPlayerProtectionText->SetKey(applied ? "$M_CRAFT_SELECT_PROTECT_ENABLE"
                                                    : "$M_CRAFT_SELECT_BOOST_EFFECT_DISABLE");
    }

    // The item takes precedence over the percentage. With an item the item text shows and the
    // button works; without one, 20 percent lights the line with the number but leaves the button
    // off, and 0 gives the text for no protection.
    void SetCustodyLine(bool applied, int percentage) const {
        _custodyLine->Set("active", applied || percentage > 0);
        _custodyButton->SetInteractable(applied);
        if (applied)
            _custodyText->SetKey("$M_PLAYERCRAFT_ITEM_PROTECTION_DESC_ITEM_PROTECTION");
        else if (percentage < 1)
            _custodyText->SetKey("$M_PLAYERCRAFT_ITEM_PROTECTION_DESC_NOT");
        else
            _custodyText->SetKey("$M_PLAYERCRAFT_ITEM_PROTECTION_DESC_BP_PROTECTION", {std::to_string(percentage)});
    }

    // Fills rate, description and remaining time from one event. The description depends on the
    // boost being present and not on its rate, while the highlight and the time need a rate of at
    // least 1.
    void SetBoostLines(const Ref<Server::EventInstance>& event) const {
        const std::int64_t rate = BoostRateOf(event);
        const bool active = rate >= 1;
        _boostLine->Set("active", active);
        _boostRateText->SetActive(active);
        _boostRateText->SetText((active ? "+" : "") + std::to_string(rate) + "%");
        if (!event || !event->Meta || !event->Meta->CraftBoost)
            _boostDescriptionText->SetKey("$M_CRAFT_SELECT_BOOST_EFFECT_DISABLE");
        else if (!event->Meta->CraftBoost->LimitCount)
            _boostDescriptionText->SetKey("$M_CRAFT_SELECT_BOOST_EFFECT_COUNTLESS");
        else
            _boostDescriptionText->SetKey(event->Meta->Refresh == "none" ? "$M_CRAFT_SELECT_BOOST_EFFECT_COUNT_TOTAL"
                                                                         : "$M_CRAFT_SELECT_BOOST_EFFECT_COUNT_DAY",
                                          {std::to_string(*event->Meta->CraftBoost->LimitCount - event->Count)});
        _remainTimeText->GetNode().SetActive(active);
        // Cleared before each choice of text, so that a day or hour text does not keep the mark
        // from an earlier minute text.
        _remainTimeText->GetNode().Set("urgent", false);
        const auto& clock = GetStore<SyncTimeState::Store>();
        // An active boost has a rate of at least 1, which needs a non-null event with its meta;
        // the line below relies on that.
        if (!active || !clock.IsReady())
            return;
        const TimeSpan span = event->Meta->EndAt - clock.SynchronizedDate();
        // The casts cut off fractions: 47 hours left read as 1 day, and 90 minutes give 1 hour,
        // too few for the hour text, so they show as 90 minutes. From 10 minutes down the text is
        // urgent. At 1 minute or less, also after the end when the span is negative, no number is
        // shown.
        const auto days = static_cast<std::int64_t>(span.TotalDays());
        const auto hours = static_cast<std::int64_t>(span.TotalHours());
        const auto minutes = static_cast<std::int64_t>(span.TotalMinutes());
        if (days >= 1) {
            _remainTimeText->SetKey("$M_CRAFT_SELECT_BOOST_EFFECT_END_DAY", {std::to_string(days)});
        } else if (hours >= 2) {
            _remainTimeText->SetKey("$M_CRAFT_SELECT_BOOST_EFFECT_END_HOUR", {std::to_string(hours)});
        } else {
            _remainTimeText->GetNode().Set("urgent", minutes <= 10);
            if (minutes <= 1)
                _remainTimeText->SetKey("$M_CRAFT_SELECT_BOOST_EFFECT_END_SEC");
            else
                _remainTimeText->SetKey("$M-CRAFT_SELECT_BOOST_EFFECT_END_MINUTE", {std::to_string(minutes)});
        }
    }

    Bound<CraftingProbabilityBar> _craftingProbabilityBar{this, "craftingProbabilityBar"};
    Bound<Text> _probabilityText{this, "probabilityText"};
    Bound<Node> _protectionLine{this, "protectionLine"};
    Bound<LocalizedText> _targetPlayerProtectionText{this, "targetPlayerProtectionText"};
    Bound<Node> _custodyLine{this, "custodyLine"};
    Bound<LocalizedText> _custodyText{this, "custodyText"};
    Bound<Button> _custodyButton{this, "custodyButton"};
    Bound<Node> _boostLine{this, "boostLine"};
    Bound<Text> _boostRateText{this, "boostRateText"};
    Bound<LocalizedText> _boostDescriptionText{this, "boostDescriptionText"};
    Bound<LocalizedText> _remainTimeText{this, "remainTimeText"};
    Bound<Button> _protectionTooltipButton{this, "protectionTooltipButton"};
    Bound<Button> _craftProbabilityTooltipButton{this, "craftProbabilityTooltipButton"};
    Bound<Vector2> _protectionTooltipOffset{this, "protectionTooltipOffset", Vector2{}};
    Bound<Vector2> _craftProbabilityTooltipOffset{this, "craftProbabilityTooltipOffset", Vector2{}};
};
VEXO_COMPONENT(CraftInfoPanel)

/// Where a craft is put together: the target, its materials, the chance and the craft button.
class CraftingPreparationScreen final : public Core::UI::Slice {
    void Start() override {
        // Taken before the subscriptions below, because OnShiftUpdated returns the material part
        // to this position.
        _initialAnchorPosition = _materialPlayersMovingPartRectTransform->AnchoredPosition();
        Button(*_targetCard).OnClick([this] { OnTargetSelection(); });
        _selectTargetPlayerButton->OnClick([this] { OnTargetSelection(); });
        _craftButton->OnClick([this] { OnCraft(); });
        _craftButton->SetInteractable(false);
        Subscribe<CraftingPreparationState>(&CraftingPreparationScreen::OnShiftUpdated);
        // The chance and the record draw on several states, so a change in any of them rebuilds
        // the record. Of PlayersState, just the group of expanded cards is listened to.
        Subscribe(&CraftingPreparationScreen::OnCraftingPointsWithEventBoostRateUpdated,
                  {Core::Store::StoreSubscription::To<CraftingPreparationState>(),
                   Core::Store::StoreSubscription::To<CraftingPreparationDerivativeState>(),
                   Core::Store::StoreSubscription::To<StaticDataState>(),
                   Core::Store::StoreSubscription::To<EventsState>(),
                   Core::Store::StoreSubscription::To<VipSystemState>(),
                   Core::Store::StoreSubscription::To<PlayersState>(PlayersState::DataGroupExpandedPlayers)});
        const auto& links = GetState<StaticDataState>().ContentsProbLink.Get();
        const std::string address = links ? links->ValueOr("CRAFT") : std::string();
        // Without an address the link is hidden instead of leading nowhere.
        _probNoticeLink->SetActive(!address.empty());
        _probNoticeLink->SetLink(address);
        // Dispatched after subscribing, so that the handlers are in place for whatever the action
        // changes.
        Dispatch(CraftingPreparationScreenEnteredAction{});
    }

    void OnOpen() override {
        Slice::OnOpen();
        GetNode().Rect().RebuildLayout();
    }

    // The one place that lifts the blocks set by OnCraft, by the back button and by the strip when
    // it opens its popup.
    void OnShow() override {
        _isClosing = false;
        _craftingMaterials->PlayerCardButtonsEnabled = true;
    }

    void OnOpenAnimationFinished() override {
        // The choices of the target and of the materials are compiled on Qt's loader thread while the screen waits
        // for a tap; their first opening would otherwise wait for that thread.
        for (const char* popup :
             {CraftingTargetPlayerHalfPopupConfig::PopupName, CraftingMaterialPlayerHalfPopupConfig::PopupName})
            Template::LoadAhead(popup);
    }

    void OnAndroidBackButton() override {
        if (_isClosing)
            return;
        // Set first, so a second press cannot reset the data and navigate back again.
        _isClosing = true;
        _craftButton->SetInteractable(false);
        Dispatch(CraftingDataResetAction{});
        NavigateBack();
    }

    void OnTargetSelection() const {
        // Keeps a second tap from stacking another popup on one already open.
        if (Screens().IsAnyPopupOpened())
            return;
        OpenPopup(CraftingTargetPlayerHalfPopupConfig{}).Forget();
    }

    void OnCraftingPointsWithEventBoostRateUpdated() const {
        const auto& state = GetState<CraftingPreparationState>();
        // While a craft runs the panel keeps the values it started with, even if the cards in the
        // store change meanwhile.
        if (state.CraftingProcessStarted)
            return;
        const auto target = TargetCard();
        if (!target) {
            _craftingPlayerInfo->SetupDefaultData();
            _craftInfoPanel->SetUp(std::nullopt);
            return;
        }
        const CraftingPointsWithEventBoostRate record{
            .CraftingProbabilityWithoutEvent = Probability(),
            .CraftingEvent = GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent,
            .IsProtectionApplied = HasCopyOfTarget(*target),
            .IsCustodyApplied = state.ProtectionItem != nullptr,
            .BpCraftProtectionPercentage = state.BpProtectionInfo ? state.BpProtectionInfo->ProtectionPercentage : 0,
        };
        // Without material there is no upgrade to preview, so the target's plain data is shown.
        if (state.MaterialPlayersInformation.empty())
            _craftingPlayerInfo->SetupPlayerData(target);
        else
            _craftingPlayerInfo->SetupUpgradePlayerData(target, state.TargetPlayerPreviewPrice);
        _craftInfoPanel->SetUp(record);
        // Depends on the chance without the boost: a boost alone does not enable the button.
        _craftButton->SetInteractable(record.CraftingProbabilityWithoutEvent > 0);
    }

    /// The material part moves aside while the material popup is open, unless a craft is under way.
    void OnShiftUpdated() const {
        const auto& state = GetState<CraftingPreparationState>();
        if (state.CraftingProcessStarted)
            return;
        // The shift changes Y alone; X stays as it was laid out.
        _materialPlayersMovingPartRectTransform->SetAnchoredPosition(
            state.ShouldBePreparationScreenShifted ? Vector2{_initialAnchorPosition.X, *_yPosWhenMaterialPopupIsOpened}
                                                   : _initialAnchorPosition);
    }

    void OnCraft() {
        // A craft under way, or one whose outcome is looked into, holds the screen until it is told.
        if (Screens().IsAnyPopupOpened() || !_craftingMaterials->PlayerCardButtonsEnabled || _isClosing ||
            GetState<CraftingPreparationState>().CraftingProcessStarted)
            return;
        // Also turns off the back button until the screen is shown again, which covers the time
        // the warning below is open.
        _isClosing = true;
        _craftingMaterials->PlayerCardButtonsEnabled = false;
        _craftButton->SetInteractable(false);
        Craft().Forget();
    }

    // Runs once OnCraft has blocked the screen. It may wait for the user's answer, and ends by
    // dispatching the start of the craft with the target's values.
    Task<> Craft() {
        const auto target = TargetCard();
        if (!target)
            co_return;
        // Rated at level 1, the same level at which the strip draws its material cards.
        const int ovr = Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(
            *target, target->PreferredPosition1(), {.Level = 1});
        // A copy of the target among the materials already counts as protection, so an item on top
        // is a second one, and the user must confirm it.
        if (GetState<CraftingPreparationState>().ProtectionItem && HasCopyOfTarget(*target)) {
            GenericInfoPopupConfig warning{
                .PopupTitle = "$M_PLAYERCRAFT_POPUP_WARNING_PROTECTION_REDUPLICATION_TITLE",
                .PopupDescription = "$M_PLAYERCRAFT_POPUP_WARNING_PROTECTION_REDUPLICATION_DESC",
                .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel | InfoButtons::Close,
                .IsAndroidBackButtonAllowed = true,
            };
            if (!(co_await OpenPopup(std::move(warning))).IsConfirmed()) {
                // The button is enabled here; the flags that OnCraft set are lifted by OnShow.
                _craftButton->SetInteractable(true);
                co_return;
            }
        }
        Dispatch(CraftingProcessStartedAction::Of(target->SeasonId(), target->Grade(), ovr,
                                                  target->BasePrice().value_or("0")));
    }

    Bound<Node> _targetCard{this, "targetCard"};
    Bound<CraftingPlayerInfo> _craftingPlayerInfo{this, "craftingPlayerInfo"};
    Bound<Button> _selectTargetPlayerButton{this, "selectTargetPlayerButton"};
    Bound<Button> _craftButton{this, "craftButton"};
    Bound<LinkButton> _probNoticeLink{this, "probNoticeLink"};
    Bound<CraftingMaterials> _craftingMaterials{this, "craftingMaterials"};
    Bound<CraftInfoPanel> _craftInfoPanel{this, "craftInfoPanel"};
    Bound<RectTransform> _materialPlayersMovingPartRectTransform{this, "materialPlayersMovingPart"};
    Bound<float> _yPosWhenMaterialPopupIsOpened{this, "yPosWhenMaterialPopupIsOpened"};
    // The resting place of the material part, to which it returns when the shift ends.
    Vector2 _initialAnchorPosition;
    // Set on leaving and also while a craft is being started; both the back button and OnCraft
    // stop on it.
    bool _isClosing = false;
};
VEXO_SCREEN(CraftingPreparationScreen)

} // namespace VEXO::Game::UI
