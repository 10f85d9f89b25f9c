/*
 * Lists the scouters by slot and leads from a tapped one to the choice of materials. When the
 * trade state changes, GetScoutersData reduces the scouters to one entry per slot, null where it
 * is empty, and the list draws a row for each. No scouter is listed or counted before the trade
 * clock is known, because availability depends on the time. Between store changes the rows and the
 * screen keep themselves current in Update: a row switches its overlay or empties itself, and the
 * screen recounts the usable scouters.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Unicode.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Trade/ScouterDisplays.h"
#include "Game/UI/Vip/VipEmblemHolder.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// How often a row writes its counts and cool time anew.
constexpr TimeSpan PropertiesRefreshInterval = TimeSpan::FromSeconds(10);

std::int64_t VipLevel() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<VipSystemState>().Current.VipLevel;
}

// The start belongs to the window and the end does not: from 10:00 to 12:00 a scouter is active at
// 10:00 and no longer at 12:00. A missing date leaves that side open. The time passed in has to be
// universal already, as GetScoutersData makes it.
bool IsActiveAt(const Server::Scouter& scouter, DateTime now) {
    const bool started = !scouter.StartDate || scouter.StartDate->ToUniversalTime() <= now;
    const bool ending = !scouter.EndDate || now < scouter.EndDate->ToUniversalTime();
    return started && ending;
}

/// The scouter of a slot: an active one, else the one that starts soonest. A blocked one empties the slot.
Ref<Server::Scouter> ScouterOfSlot(const std::vector<Ref<Server::Scouter>>& scouters, std::int64_t slot, DateTime now) {
    Ref<Server::Scouter> promising;
    // Goes in list order, and the first blocked or active scouter of the slot settles it; those
    // listed later are not looked at.
    for (const auto& scouter : scouters) {
        if (scouter->UseSlotId != slot)
            continue;
        if (scouter->IsBlocked.value_or(false))
            return nullptr;
        if (IsActiveAt(*scouter, now))
            return scouter;
    }
    // Reached when the slot has neither an active nor a blocked scouter. At 12:00, starts at 14:00
    // and 16:00 give the one at 14:00, and expired scouters drop out because their start has
    // passed. Equal starts keep the one listed first.
    for (const auto& scouter : scouters) {
        if (scouter->UseSlotId != slot || !scouter->StartDate)
            continue;
        const DateTime start = scouter->StartDate->ToUniversalTime();
        if (now < start && (!promising || start < promising->StartDate->ToUniversalTime()))
            promising = scouter;
    }
    return promising;
}

} // namespace

// Slots are numbered from 1, so entry 0 belongs to slot 1. There are at least DefaultScouterCount
// entries and more if a scouter names a higher slot: with a default of 3 and a scouter in slot 5
// there are five, null for those without a scouter.
std::vector<Ref<Server::Scouter>> GetScoutersData(const std::vector<Ref<Server::Scouter>>& scouters, DateTime now) {
    std::int64_t slots = TradeConstants::DefaultScouterCount;
    for (const auto& scouter : scouters)
        slots = std::max(slots, scouter->UseSlotId);
    std::vector<Ref<Server::Scouter>> content;
    for (std::int64_t slot = 1; slot <= slots; ++slot)
        content.push_back(ScouterOfSlot(scouters, slot, now.ToUniversalTime()));
    return content;
}

/// One slot of the scout screen.
class TradeScoutScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const Ref<Server::Scouter>& scouter, bool showConditions) {
        Index = index;
        _scouter = scouter;
        // A row can be filled again with another scouter, so all that the last one left is cleared
        // first. For a null scouter this already is the finished empty slot.
        Reset();
        if (!scouter)
            return;
        _button->SetOnClick([this] { OnClicked(); });
        _image->SetSpriteAsync(CdnManager::GetScouter(scouter->Image)).Forget();
        _conditions->SetVisible(showConditions);
        _properties->SetVisible(!showConditions);
        if (showConditions)
            _conditions->SetData(scouter);
        else
            _properties->SetData(scouter);
        _pcRequirementLabel->SetActive(scouter->IgrOnly.value_or(false));
        const auto& account = GetState<AccountState>().Account.Get();
        const bool showsVip = account && account->VipDisplay && scouter->VipOnly.value_or(false);
        _vipRequirementLabel->GetNode().SetActive(showsVip);
        // The emblem gets 1 or 0, not the user's real level: it tells whether the user has VIP at
        // all.
        if (showsVip)
            _vipRequirementLabel->SetVipEmblem(VipLevel() > 0 ? 1 : 0);
        const DateTime now = TradeNow();
        // Reset has turned both time labels off, so a scouter that cannot be used, or one without
        // any dates, shows neither.
        if (TradeHandler::IsUsable(scouter, now, VipLevel()) && (scouter->StartDate || scouter->EndDate)) {
            const bool impending = IsImpending(*scouter, now);
            _timeLabelImminent->SetActive(impending);
            _timeLabelAvailable->SetActive(!impending);
        }
        // The data has just been written, so the refresh interval starts here; the call below then
        // does not write it a second time.
        _refreshedAt = now;
        SetupUnavailableOverlay();
    }

    // Strictly less than the limit: if that were 24 hours, 23 left would be imminent and exactly
    // 24 would not. Without an end date it is false.
    static bool IsImpending(const Server::Scouter& scouter, DateTime now) {
        return scouter.EndDate && (scouter.EndDate->ToUniversalTime() - now.ToUniversalTime()) <
                                      TimeSpan::FromHours(TradeConstants::PeriodImpendingHour);
    }

private:
    // Runs often, so the work behind it is held back: the properties wait for their interval, and
    // the hold is written when it changes. Empty slots are skipped.
    void Update() override {
        if (_scouter && IsTradeClockKnown())
            SetupUnavailableOverlay();
    }

    void Reset() {
        _properties->SetVisible(true);
        // Null data gives the look of an empty slot, which is why the properties are the part left
        // visible.
        _properties->SetData(nullptr);
        _conditions->SetVisible(false);
        _image->ResetSprite();
        _pcRequirementLabel->SetActive(false);
        _vipRequirementLabel->GetNode().SetActive(false);
        _timeLabelImminent->SetActive(false);
        _timeLabelAvailable->SetActive(false);
        _unavailableOverlay->SetActive(false);
        // An emptied row must not keep the handler of its former scouter.
        _button->ClearOnClick();
    }

    /// An expired or blocked scouter turns into an empty slot while the list is open.
    void SetupUnavailableOverlay() {
        // Three outcomes: usable removes the overlay, a hold shows it with the reason, and Gone
        // empties the slot. A null scouter counts as Gone, which keeps it from being dereferenced.
        const DateTime now = TradeNow();
        if (TradeHandler::IsUsable(_scouter, now, VipLevel())) {
            UpdateProperties(now);
            _unavailableOverlay->SetActive(false);
        } else if (const auto hold =
                       _scouter ? TradeHandler::GetScouterHold(*_scouter, now, VipLevel()) : ScouterHold::Gone;
                   hold != ScouterHold::Gone) {
            UpdateProperties(now);
            ShowHold(hold);
            _unavailableOverlay->SetActive(true);
        } else {
            // Also stops the checks in Update, so the row stays empty until SetData gives it a
            // scouter again.
            _scouter = nullptr;
            Reset();
        }
    }

    /// Why the scouter takes no trade now: a wait that ends by itself, or a bar that the user has to lift.
    void ShowHold(ScouterHold hold) {
        // Nothing else writes these icons and this text, Reset included, so an unchanged hold is
        // still shown correctly even when the row has moved on to another scouter.
        if (hold == _shownHold)
            return;
        _shownHold = hold;
        const bool isWait = hold == ScouterHold::Resting || hold == ScouterHold::NotOpenYet;
        _waitIcon->SetActive(isWait);
        _barIcon->SetActive(!isWait);
        _unavailableStatus->SetKey(HoldKey(hold));
    }

    static std::string HoldKey(ScouterHold hold) {
        switch (hold) {
        case ScouterHold::GameRoomOnly:
            return "$M_TRADE_SCOUTER_UNAVAILABLE_PC";
        case ScouterHold::NotOpenYet:
            return "$M_TRADE_SCOUTER_UNAVAILABLE_NOT_OPEN";
        case ScouterHold::MembersOnly:
            return "$M_TRADE_SCOUTER_UNAVAILABLE_VIP";
        case ScouterHold::NoTradesLeft:
            return "$M_TRADE_SCOUTER_UNAVAILABLE_NO_TRADES";
        // Resting ends up here and gets the general text, like any hold without one of its own.
        default:
            return "$M_TRADE_SCOUTER_UNAVAILABLE";
        }
    }

    void UpdateProperties(DateTime now) {
        // After a write at 12:00:00, a call at 12:00:09 returns and one at 12:00:10 writes again.
        if (now - _refreshedAt < PropertiesRefreshInterval)
            return;
        _refreshedAt = now;
        // While the conditions are shown the properties are hidden and need no data.
        if (_properties->GetNode().IsActiveSelf())
            _properties->SetData(_scouter);
    }

    void OnClicked() const {
        // A resting scouter, or one whose window has not opened, takes no trade: his overlay says so, and a choice
        // of players would end in the server's refusal.
        if (!_scouter || IsNavigating() || !TradeHandler::IsUsable(_scouter, TradeNow(), VipLevel()))
            return;
        // Comes before Navigate, since the material screen takes its scouter from the store.
        Dispatch(TradeScouterSelectedAction{_scouter});
        Navigate(ScreenNames::TradeMaterialScreen);
    }

    Bound<CdnImage> _image{this, "image"};
    Bound<TradeScoutPropertiesDisplay> _properties{this, "properties"};
    Bound<TradeScoutConditionsDisplay> _conditions{this, "conditions"};
    Bound<VipEmblemHolder> _vipRequirementLabel{this, "vipRequirementLabel"};
    Bound<Node> _pcRequirementLabel{this, "pcRequirementLabel"};
    Bound<Node> _timeLabelImminent{this, "timeLabelImminent"};
    Bound<Node> _timeLabelAvailable{this, "timeLabelAvailable"};
    Bound<Node> _unavailableOverlay{this, "unavailableOverlay"};
    Bound<LocalizedText> _unavailableStatus{this, "unavailableStatus"};
    Bound<Node> _waitIcon{this, "waitIcon"};
    Bound<Node> _barIcon{this, "barIcon"};
    Bound<Button> _button{this, "buttonOverlay"};
    Ref<Server::Scouter> _scouter;
    DateTime _refreshedAt;
    std::optional<ScouterHold> _shownHold;
};
VEXO_COMPONENT(TradeScoutScrollItem)

/// The scouters' slots, and how many of them can be used now.
class TradeScoutScreen final : public Core::UI::Slice {
    void Start() override {
        Dispatch(TradeScouterInfoRequestedAction{});
        // Sets the starting value without an event, as the list has nothing to redraw yet.
        _conditionsCheckbox->SetIsOnWithoutNotify(false);
        _conditionsCheckbox->OnValueChanged([this](bool) { OnConditionsCheckboxPressed(); });
        // The loading state stays until an update arrives with the clock known.
        _list->ShowLoading();
        Subscribe<TradeState>(&TradeScoutScreen::OnDataUpdated);
        ShowTradeOddsLink(**_probNoticeLink);
    }

    void Update() override {
        if (!IsTradeClockKnown())
            return;
        const DateTime now = TradeNow();
        // Recounted from the current time, because a scouter can become usable or stop being so
        // without any change in the store.
        const auto usable = std::ranges::count_if(
            _listContent, [&](const auto& scouter) { return TradeHandler::IsUsable(scouter, now, VipLevel()); });
        std::string count = std::to_string(usable);
        // A count of 0 stays plain; from 1 on it takes the theme's colour.
        if (usable >= 1) {
            const Color color = Core::ServiceLocator::Get<ColorTheme>().GetAvailableScouterCountColor("group");
            count = "<color=#" + color.ToHex() + ">" + count + "</color>";
        }
        const std::string text = LocalizeKey("M_TRADE_SCOUTER_COUNT_NUMBER", {AsMarkup{count}, _totalScouts});
        // The text is rebuilt on each call, but the label is written only when it differs.
        if (text != _counterText) {
            _counterText = text;
            _scoutersCounter->SetMarkup(text);
        }
    }

    bool ProcessAndroidBackButton() override {
        OnCloseButtonPressed();
        return true;
    }

    void OnDataUpdated() {
        if (!IsTradeClockKnown())
            return;
        // Stored before the list is shown, because the rows read their scouter from this member by
        // index.
        _listContent = GetScoutersData(GetState<TradeState>().Scouters, TradeNow());
        // Counts the filled slots alone: five entries with one null give a total of 4, though five
        // rows are drawn.
        _totalScouts = std::ranges::count_if(_listContent, [](const auto& scouter) { return scouter != nullptr; });
        const bool showConditions = _conditionsCheckbox->IsOn();
        _list->Show<TradeScoutScrollItem>(static_cast<int>(_listContent.size()),
                                          [this, showConditions](TradeScoutScrollItem& row, int index) {
                                              row.SetData(index, _listContent.at(index), showConditions);
                                          });
    }

    // Redraws the whole list, since each row learns from SetData whether to show its conditions.
    void OnConditionsCheckboxPressed() { OnDataUpdated(); }

    // Goes to the screen named in the store if there is one, else simply back.
    void OnCloseButtonPressed() const {
        const auto& target = GetState<TradeState>().NavigateBackOverride;
        if (!target) {
            NavigateBack();
            return;
        }
        Navigate(*target, true);
        // The names are compared without regard to case. The item screen is the one target that is
        // also announced by an action.
        if (Unicode::ToLower(*target) == Unicode::ToLower(ScreenNames::ItemScreen))
            Dispatch(TradeScoutScreenNavigatedToItemsScreenAction{});
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Text> _scoutersCounter{this, "scoutersCounter"};
    Bound<Toggle> _conditionsCheckbox{this, "conditionsCheckbox"};
    Bound<LinkButton> _probNoticeLink{this, "probNoticeLink"};
    std::vector<Ref<Server::Scouter>> _listContent;
    std::int64_t _totalScouts = 0;
    // The text last written to the counter, kept for the comparison in Update.
    std::string _counterText;
};
VEXO_SCREEN(TradeScoutScreen)

} // namespace VEXO::Game::UI
