/*
 * Derives the VIP grades from each account update and follows them until they expire. The derived
 * grades go to VipSystemState, and the resulting action restarts periodic checks that read them
 * back from there, so the store must have taken the action first. A check reports a due notice to
 * the server, the account then carries that notice, and the next main screen to finish opening
 * turns it into a popup. Each kind of grade has its own cancellation source, so one check can stop
 * while the others run on.
 */
#include "Game/Store/VipSystem/VipSystemFlow.h"

#include "Engine/Base/Strings.h"
#include "Game/Navigation/VipPopups.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game {
namespace {

using enum VipSystemEventType;
using Popup = VipStatusExpirationInfoPopupConfig;

// Ticks of the three intervals. They go through the store as actions, so each check reads the
// state as it is at that tick.
struct CheckIfVipExpiredAction {};
struct CheckIfMobileVipExpiredAction {};
struct CheckIfZyVipExpiredAction {};

VipSystemApi& Api() {
    return Core::ServiceLocator::Get<VipSystemApi>();
}

} // namespace

void VipSystemFlow::OnActivated() {
    Register(&VipSystemFlow::OnAccountUpdated);
    Register<VipInformationUpdatedAction>(&VipSystemFlow::OnVipInformationUpdated);
    // Opening the game mode selection runs the same check at once, without waiting for the next
    // tick.
    Register<CheckIfVipExpiredAction, GameModeSelectionScreenOpenedAction>(
        &VipSystemFlow::OnVipExpirationCheckRequested);
    Register<CheckIfMobileVipExpiredAction>(&VipSystemFlow::OnMobileVipExpirationCheckRequested);
    Register<CheckIfZyVipExpiredAction>(&VipSystemFlow::OnZyVipExpirationCheckRequested);
    Register<GoToVipShopTabAction, GoToMobileVipShopTabAction>([] { return MenuShowTabAction{MenuTab::Shop}; });
    Register<FantasyTeamMainMenuOpenAnimationFinished, ClubTeamMainMenuOpenAnimationFinished, ShopOpenAnimationFinished,
             TransferMarketOpenAnimationFinished, ClubManagementOpenAnimationFinished,
             FantasyTeamManagementOpenAnimationFinished, InventoryOpenAnimationFinished>(
        &VipSystemFlow::OnMainMenuShowed);
    Register(&VipSystemFlow::OnVipBenefitsUpdated);
}

void VipSystemFlow::OnVipBenefitsUpdated(const VipBenefitsUpdatedAction& action) const {
    if (!action.VipBenefits)
        return;
    std::vector<std::string> pictures;
    // Rows without a picture are left out. The fetch is not awaited, and the rows already in the
    // state are handed over with the wanted ids.
    for (const auto& [grade, row] : *action.VipBenefits) {
        if (row && row->Popupicon)
            pictures.push_back(std::to_string(*row->Popupicon));
    }
    Core::ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, std::move(pictures), false, FlowCancellationToken())
        .Forget();
}

void VipSystemFlow::InitializeRuntimeState() {
    for (CancellationSource* interval : {&_vipInterval, &_mobileVipInterval, &_zyVipInterval})
        *interval = CancellationSource();
}

VipInformationUpdatedAction VipSystemFlow::OnAccountUpdated(const AccountUpdatedAction& action) const {
    VipSystemStateData grades;
    if (!action.Data)
        return {grades};
    // This grade is looked up by its fixed key and has no level, only a date and whether it is
    // still held.
    if (const DateTime* expiry = action.Data->Vip.TryGet(VipSystemConstants::DorvaneVip)) {
        grades.ZyVipExpirationDate = *expiry;
        grades.IsZyVipHolder = !HasExpired(*expiry);
    }
    std::tie(grades.VipLevel, grades.VipExpirationDate) = CheckVipInformation(action.Data->Vip);
    std::tie(grades.MobileVipLevel, grades.MobileVipExpirationDate) = CheckVipInformation(action.Data->Mvip);
    return {grades};
}

std::pair<std::int64_t, std::optional<DateTime>>
VipSystemFlow::CheckVipInformation(const OrderedMap<std::string, DateTime>& grades) const {
    // The order in which the server lists the grades decides nothing: a grade that lapsed, listed before others,
    // never takes away a grade still held. Otherwise a member would lose benefits paid for, and the screens would
    // show another grade than the one the server applies, which is the highest held.
    std::int64_t best = 0;
    // For example, with 1 and 3 held and 5 lapsed the result is level 3 with its date, whatever
    // their order. With only 2 and 4, both lapsed, it is level 0 with the date of 4.
    std::optional<DateTime> date;
    std::int64_t highestLapsed = 0;
    std::optional<DateTime> lapsedDate;
    for (const auto& [key, expiry] : grades) {
        // Keys that are not numbers are no levels and are passed over.
        const auto level = Strings::TryParseInt(key);
        if (!level)
            continue;
        if (HasExpired(expiry)) {
            if (*level > highestLapsed || !lapsedDate)
                std::tie(highestLapsed, lapsedDate) = std::pair(*level, expiry);
        } else if (*level > best) {
            std::tie(best, date) = std::pair(*level, expiry);
        }
    }
    if (best == 0)
        return {0, lapsedDate};
    return {best, date};
}

void VipSystemFlow::OnVipInformationUpdated() {
    // Only the checks start again: the flow's own token also carries the fetch of the benefits' item rows.
    for (CancellationSource* interval : {&_vipInterval, &_mobileVipInterval, &_zyVipInterval})
        interval->Renew();
    const auto& state = GetState<VipSystemState>();
    const auto period = TimeSpan::FromSeconds(VipSystemConstants::ExpirationCheckIntervalSeconds);
    if (state.Current.MobileVipLevel > 0)
        Interval(period, [] { return CheckIfMobileVipExpiredAction{}; }, _mobileVipInterval.Token());
    // A date without a level means that the grades have lapsed. The check starts then too, so an
    // expiry that fell between two account updates is still noticed.
    if (state.Current.VipLevel > 0 || state.Current.VipExpirationDate)
        Interval(period, [] { return CheckIfVipExpiredAction{}; }, _vipInterval.Token());
    // A grade that lapsed between two updates is no longer held in the current state. The previous
    // state still starts the check, which can then report the expiry.
    if (state.Previous.IsZyVipHolder || state.Current.IsZyVipHolder)
        Interval(period, [] { return CheckIfZyVipExpiredAction{}; }, _zyVipInterval.Token());
}

void VipSystemFlow::OnVipExpirationCheckRequested() {
    const VipSystemStateData grades = GetState<VipSystemState>().Current;
    if (!grades.VipExpirationDate)
        return;
    const std::string level = std::to_string(grades.VipLevel);
    // The state is not worked out again as time passes, so a grade that was held at the last
    // update keeps its level here and the report names it. Cancelling first keeps later ticks from
    // reporting again; the next account update renews the interval.
    if (HasExpired(grades.VipExpirationDate)) {
        _vipInterval.Cancel();
        Api().SynchronizeVipState(VipSystemWantsToShowExpiredPopup, level);
        return;
    }
    // The account's notice keeps the warning from being asked for twice. Notices about an expiry
    // do not hold it back, and the interval runs on after a warning so that the expiry itself is
    // found.
    const auto notice = NoticeOf(grades.VipLevel);
    if (notice == VipSystemWantsToShowSoonToBeExpiredPopup || notice == VipSystemAlreadyShownSoonToBeExpiredPopup)
        return;
    const auto warningPeriod = TimeSpan::FromMinutes(GetState<StaticDataState>().VipSettings->ExpirationNoti->Value);
    // With a setting of 60, a grade with 45 minutes left is reported and one with 90 minutes left
    // waits for a later tick.
    if (grades.VipExpirationDate->ToUniversalTime() - Now() < warningPeriod)
        Api().SynchronizeVipState(VipSystemWantsToShowSoonToBeExpiredPopup, level);
}

void VipSystemFlow::OnMobileVipExpirationCheckRequested() {
    if (!HasExpired(GetState<VipSystemState>().Current.MobileVipExpirationDate))
        return;
    _mobileVipInterval.Cancel();
    Api().NotifyMobileVipExpiredOnClient();
}

void VipSystemFlow::OnZyVipExpirationCheckRequested() {
    if (!HasExpired(GetState<VipSystemState>().Current.ZyVipExpirationDate))
        return;
    _zyVipInterval.Cancel();
    // Reports the popup as already shown, so this expiry does not ask for one, and names the grade
    // by its fixed key instead of a level.
    Api().SynchronizeVipState(VipSystemAlreadyShownExpiredPopup, VipSystemConstants::DorvaneVip);
}

Task<std::optional<GoToVipShopTabAction>> VipSystemFlow::OnMainMenuShowed() {
    // Goes from the highest level down, so the highest grade with a notice due comes first. A
    // maximum of 0 shows nothing.
    for (std::int64_t level = GetState<VipSystemDerivativeState>().MaxVipLevel; level >= 1; --level) {
        const auto notice = NoticeOf(level);
        const bool isExpired = notice == VipSystemWantsToShowExpiredPopup;
        if (!isExpired && notice != VipSystemWantsToShowSoonToBeExpiredPopup)
            continue;

        Popup config{isExpired ? Popup::PopupType::Expired : Popup::PopupType::ExpireSoon, level};
        // The account is present here, because NoticeOf finds no notice without one and the loop
        // would have moved on.
        if (const DateTime* expiry = GetState<AccountState>().Account->Vip.TryGet(std::to_string(level)))
            config.ExpirationDate = *expiry;
        const auto result = co_await OpenPopup(config);
        // A popup that did not appear is not reported as shown, so its notice stays due, and the
        // next lower level gets its turn.
        if (!result.PopupWasShown)
            continue;

        const auto shown = isExpired ? VipSystemAlreadyShownExpiredPopup : VipSystemAlreadyShownSoonToBeExpiredPopup;
        // Reported before the user's choice is looked at, so the notice is settled whether or not
        // the user goes on to the shop.
        Api().SynchronizeVipState(shown, std::to_string(level));
        if (result.Action != Popup::ActionTaken::OpenVipTab)
            break;
        co_return GoToVipShopTabAction{isExpired ? CashShopSource::VipExpired : CashShopSource::VipToBeExpired};
    }
    co_return std::nullopt;
}

std::optional<VipSystemEventType> VipSystemFlow::NoticeOf(std::int64_t level) const {
    const auto account = GetState<AccountState>().Account.Get();
    const auto* notice =
        account && account->Temp ? account->Temp->SendVipNotification.TryGet(std::to_string(level)) : nullptr;
    // Without an entry the result is empty, which equals no event type, so callers can compare it
    // directly.
    return notice ? std::optional(static_cast<VipSystemEventType>(*notice)) : std::nullopt;
}

bool VipSystemFlow::HasExpired(const std::optional<DateTime>& expiry) const {
    // A missing date never counts as expired, and the exact moment of expiry already does.
    return expiry && expiry->ToUniversalTime() <= Now();
}

DateTime VipSystemFlow::Now() const {
    return GetStore<SyncTimeState::Store>().SynchronizedDate();
}

} // namespace VEXO::Game
