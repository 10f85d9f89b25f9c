/*
 * Links the shop's event resources to WebMallState and answers the user's actions on event tabs,
 * banners, draws and additional rewards with requests to the server. OnActivated wires both
 * halves, and the handlers run on dispatched actions after that. Requests report success or
 * failure here, while the data they bring is read from the stores, so handlers look at the state
 * again after awaiting. Draws and reward receipts share a pattern for a lost answer: a count is
 * noted before the request goes out, the event's user record is read again, and the two counts are
 * compared. Draws go further and work out the prizes from the inbox and the balances.
 */
#include "Game/Store/WebMall/WebMallFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Enum.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GachaPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Rest/WebMall/WebMallApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;
using LocalizationKeys::GetBannerURLValidationFailedString;
using LocalizationKeys::GetGachaValidationFailedString;
using LocalizationKeys::GetReceiveRewardErrorString;
using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

WebMallApi& Api() {
    return ServiceLocator::Get<WebMallApi>();
}

/// The refusals of a web page's banner that the flow explains itself.
ApiErrorInterceptor BannerValidationHandledErrors() {
    using enum ErrorCodeGameServer;
    // A code listed here comes back as an intercepted error, and HandleUrlBannerNavigation then
    // shows whatever GetBannerURLValidationFailedString gives for it. A code added here therefore
    // needs a text there.
    return InterceptCodes(EVENT_TAB_BANNER_NOT_IN_TIME, EVENT_TAB_BANNER_UNAVAILABLE_DAY,
                          EVENT_TAB_BANNER_WRONG_PLATFORM, EVENT_TAB_BANNER_INVALID_IGR_STATUS,
                          EVENT_TAB_BANNER_NOT_ENOUGH_VIP_LEVEL, EVENT_TAB_BANNER_NOT_ENOUGH_MVIP_LEVEL);
}

/// The refusals of a gacha's opening or draw that the flow explains itself.
ApiErrorInterceptor UserInfoHandledErrors() {
    using enum ErrorCodeGameServer;
    // Shared by HandleGachaBannerNavigation and Draw, which both take the text from
    // GetGachaValidationFailedString.
    return InterceptCodes(EVENT_GACHA_NOT_IN_TIME, EVENT_GACHA_UNAVAILABLE_DAY, EVENT_GACHA_WRONG_PLATFORM,
                          EVENT_GACHA_INVALID_IGR_STATUS, EVENT_GACHA_NOT_ENOUGH_VIP_LEVEL,
                          EVENT_GACHA_NOT_ENOUGH_MVIP_LEVEL);
}

// Counts the entries whose flag is true, not the size of the map: flags of true, false and true
// give 2. The signature matches Receipts::Count, so the function can be passed to ReceiptsNow as
// it is.
std::int64_t AccumulateRewardsReceived(const Server::WebmallEventUser& user) {
    return std::ranges::count_if(user.ReceivedAccumulateRewards, [](const auto& entry) { return entry.second; });
}

// The record already holds this as a running number. It is wrapped in a function so that
// ReceiptsNow can take either kind of count.
std::int64_t ContinuousRewardsReceived(const Server::WebmallEventUser& user) {
    return user.ReceivedContinuousRewardCount;
}

// True also guarantees that Error is set, so callers may read its code without a check of their
// own.
bool WasIntercepted(const ApiResult<>& result) {
    return !result.IsSuccess && result.Error && result.Error->IsIntercepted;
}

// Does not wait for the popup to close: the caller goes on at once while the message is up.
void ShowMessage(std::string description) {
    ServiceLocator::Get<Core::UI::IScreenManager>()
        .OpenPopup(GenericInfoPopupConfig::Message(std::move(description)))
        .Forget();
}

} // namespace

void WebMallFlow::OnActivated() {
    // Each connection ties a server resource to the action that announces it and to the state
    // member that holds it. The handlers below rely on this when they read WebMallState after a
    // request.
    ConnectToResource<WebMallEventTabsUpdatedAction>(ResourceEnums::WebmallEventTabs, &WebMallState::EventTabs);
    ConnectToResource<WebMallEventGachasUpdatedAction>(ResourceEnums::WebmallEventGachas, &WebMallState::Gachas);
    ConnectToResource<WebMallEventGachaBluemarblesUpdatedAction>(ResourceEnums::WebmallEventGachaBluemarbles,
                                                                 &WebMallState::GachaBluemarbles);
    ConnectToResource<WebMallEventVisitedTabsUpdatedAction>(ResourceEnums::WebmallVisitedEventTabs,
                                                            &WebMallState::VisitedTabs);
    ConnectToResource<WebMallEventUserUpdatedAction>(ResourceEnums::WebmallUser, &WebMallState::WebmallEventUser);
    ConnectToResource<WebMallEventGachaRewardsReceivedAction>(ResourceEnums::WebmallRewards,
                                                              &WebMallState::WebMallRewards);

    // The receipt handlers hand back an optional follow-up action, while the others return nothing
    // or a plain task.
    Register(&WebMallFlow::OnWebMallOpenGachaScreen);
    Register(&WebMallFlow::OnGachaSingleDrawRequested);
    Register(&WebMallFlow::OnGachaMultipleDrawsRequested);
    Register(&WebMallFlow::OnGachaReceiveAdditionalAccumulateRewardsAll);
    Register(&WebMallFlow::OnGachaReceiveAdditionalContinuousRewardsAll);
    Register(&WebMallFlow::OnGachaReceiveAdditionalContinuousReward);
    Register(&WebMallFlow::OnGachaReceiveAdditionalAccumulateReward);
    Register(&WebMallFlow::OnWebMallEventTabVisited);
    Register(&WebMallFlow::OnWebMallEventGachasUpdated);
    Register(&WebMallFlow::OnWebMallEventGachaBluemarblesUpdated);
}

void WebMallFlow::OnWebMallEventTabVisited(const ShopEventProductsTabOpenedAction& action) {
    const auto& tabs = GetState<WebMallState>().EventTabs->Tabs;
    const auto tab = std::ranges::find_if(tabs, [&](const auto& entry) { return entry->TabId == action.TabId; });
    if (tab == tabs.end()) {
        Loggers::DefaultLogger.LogWarning("Tab with id " + action.TabId + " is missing from the store");
        return;
    }
    // A tab that is not listed as unvisited has nothing new to report, so opening it again sends
    // no request.
    if (!std::ranges::count(GetState<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs, *tab))
        return;
    // The ids are worked out now, from the synchronized time and the current mobile VIP level, and
    // handed over by value, because MarkVisited goes on after this handler has returned.
    const auto seen = WebMallHandler::ValidBannerIds(**tab, GetStore<SyncTimeState::Store>().SynchronizedDate(),
                                                     GetState<VipSystemState>().Current.MobileVipLevel);
    MarkVisited(action.TabId, seen).Forget();
}

Task<> WebMallFlow::MarkVisited(std::string tabId, std::vector<std::string> bannerIds) {
    const ApiResult<> result = co_await Api().PostVisitedEventTabs(tabId, bannerIds);
    // A success needs no more work and a definite refusal changed nothing. What remains is a
    // request whose effect is unknown.
    if (result.IsSuccess || !result.Error->MayHaveBeenCarriedOut())
        co_return;
    // The seen banners are not part of the account: they are read again, so that the tab's mark is the server's.
    const auto isSeen = [this, tabId, bannerIds] {
        // Holds when every id that was sent is in the tab's list as last read: with "a" and "b"
        // sent and only "a" listed, it is false. A tab without an entry counts as not seen, even
        // if no ids were sent.
        const auto& visited = GetState<WebMallState>().VisitedTabs;
        const auto* seen = visited ? visited->Tabs.TryGet(tabId) : nullptr;
        return seen &&
               std::ranges::all_of(bannerIds, [&](const auto& id) { return std::ranges::count(*seen, id) > 0; });
    };
    co_await FindOutWhetherCarriedOut(isSeen, [this] { return RereadVisitedTabs(); }, FlowCancellationToken());
}

// The result is dropped on purpose: the check in MarkVisited looks at VisitedTabs in the state,
// not at this answer.
Task<> WebMallFlow::RereadVisitedTabs() {
    co_await Api().GetVisitedEventTabs();
}

// Collects the item codes of both kinds of additional reward, each of which a gacha may lack.
// Repeated codes are passed on as they are.
void WebMallFlow::OnWebMallEventGachasUpdated(const WebMallEventGachasUpdatedAction& action) {
    std::vector<std::int64_t> codes;
    for (const auto& gacha : action.Data) {
        if (gacha->AccumulateReward) {
            for (const auto& reward : gacha->AccumulateReward->Rewards)
                codes.push_back(reward->Itemcode);
        }
        if (gacha->ContinuousReward)
            codes.push_back(gacha->ContinuousReward->Itemcode);
    }
    FetchAhead(codes);
}

void WebMallFlow::OnWebMallEventGachaBluemarblesUpdated(const WebMallEventGachaBluemarblesUpdatedAction& action) {
    std::vector<std::int64_t> codes;
    for (const auto& board : action.Data) {
        for (const auto& reward : board->Rewards)
            codes.push_back(reward->Itemcode);
        // Raw pointers let both optional costs go through one loop, with null standing for a cost
        // that the board does not have.
        for (const auto* cost : {board->SingleRollCost.Get(), board->MultiRollCost.Get()}) {
            if (cost)
                codes.push_back(cost->Itemcode);
        }
        // The shortage products are fetched too, since Draw hands one of them to the popup for
        // insufficient resources.
        for (const auto& shortage : {board->SingleRollShortageProductId, board->MultiRollShortageProductId}) {
            if (shortage)
                codes.push_back(*shortage);
        }
    }
    FetchAhead(codes);
}

// A head start only: it neither blocks nor reports back. HandleGachaBannerNavigation asks for the
// rows again and waits for them before it opens the screen, so nothing depends on this fetch
// having finished.
void WebMallFlow::FetchAhead(const std::vector<std::int64_t>& itemCodes) const {
    std::vector<std::string> codes;
    for (const std::int64_t code : itemCodes)
        codes.push_back(std::to_string(code));
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, codes, /*blockWhileWaiting=*/false,
                          FlowCancellationToken())
        .Forget();
}

void WebMallFlow::OnWebMallOpenGachaScreen(const WebMallEventBannerClickedAction& action) {
    if (!action.Banner)
        return;
    // The link type decides how LinkInfo is read: as the event id of a gacha, or as the web page
    // to open. Only the web page's check needs the tab id as well.
    switch (action.Banner->LinkType) {
    case WebMallConstants::LinkTypeGacha:
        HandleGachaBannerNavigation(action.Banner).Forget();
        break;
    case WebMallConstants::LinkTypeURL:
        HandleUrlBannerNavigation(action.Banner, action.TabId).Forget();
        break;
    default:
        Loggers::DefaultLogger.LogError(fmt::format("Unknown banner link type: {}.", action.Banner->LinkType));
    }
}

Task<> WebMallFlow::HandleUrlBannerNavigation(Ref<Server::WebmallEventTabBanner> banner, std::string tabId) {
    const ApiResult<> result = co_await WithLoadingOverlay(Api()
                                                               .GetURLBannerValidationResult(tabId, banner->BannerId)
                                                               .WithInterceptor(BannerValidationHandledErrors())
                                                               .Send());
    // The page opens only once the server has accepted the banner. A failure outside the
    // intercepted codes shows nothing from here.
    if (result.IsSuccess)
        Dispatch(PubWebPageAction{banner->LinkInfo});
    else if (WasIntercepted(result))
        ShowMessage(GetBannerURLValidationFailedString(result.Error->Code));
}

// Opens the gacha screen in three steps: the server admits the user and sends the progress record,
// the board and event are looked up in the state, and the item rows are awaited. A failure in the
// first two steps keeps the screen closed; one in the third does not.
Task<> WebMallFlow::HandleGachaBannerNavigation(Ref<Server::WebmallEventTabBanner> banner) {
    const ApiResult<> result = co_await WithLoadingOverlay(
        Api().GetUserInfo(banner->LinkInfo).WithInterceptor(UserInfoHandledErrors()).Send());
    if (!result.IsSuccess) {
        if (WasIntercepted(result))
            ShowMessage(GetGachaValidationFailedString(result.Error->Code));
        co_return;
    }
    // Read after the request, because its answer is what fills WebmallEventUser. The board and the
    // gacha are then found by the event id in that record, not by the banner's text.
    const auto& webMall = GetState<WebMallState>();
    const auto user = webMall.WebmallEventUser;
    const auto board = user ? webMall.GetBluemarbleTemplateByEventId(user->EventId) : nullptr;
    const auto gacha = user ? webMall.GetGachaByEventId(user->EventId) : nullptr;
    // Without a user record both lookups give null, so these two tests cover all three missing
    // cases.
    if (!board || !gacha) {
        Loggers::DefaultLogger.LogError("The gacha " + banner->LinkInfo + " came without its user, board or event");
        OpenPopup(GenericErrorPopupConfig{}).Forget();
        co_return;
    }

    // A set, because the same item can be a prize, a cost and an additional reward at once. If
    // code 10 turns up in all three places, it is asked for once.
    std::set<std::int64_t> codes;
    for (const auto& reward : board->Rewards)
        codes.insert(reward->Itemcode);
    for (const auto* cost : {board->SingleRollCost.Get(), board->MultiRollCost.Get()}) {
        if (cost)
            codes.insert(cost->Itemcode);
    }
    if (gacha->AccumulateReward) {
        for (const auto& reward : gacha->AccumulateReward->Rewards)
            codes.insert(reward->Itemcode);
    }
    if (gacha->ContinuousReward)
        codes.insert(gacha->ContinuousReward->Itemcode);
    std::vector<std::string> texts;
    for (const std::int64_t code : codes)
        texts.push_back(std::to_string(code));
    // Unlike FetchAhead, this waits, so that the rows are there when the screen opens. The
    // exception has to be caught here, or the navigation below would be skipped.
    try {
        co_await ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(
            GetState<StaticDataState>().Items, std::move(texts), /*blockWhileWaiting=*/true, FlowCancellationToken());
    } catch (const std::exception& error) {
        // The screen shows what it can without the rows.
        Loggers::DefaultLogger.LogWarning(std::string("The gacha's item rows could not be had: ") + error.what());
    }
    Navigate(ScreenNames::GachaScreen);
}

// Returning the task without awaiting it is sound because Draw takes the board by value: nothing
// in it refers to the action, which is gone once this function returns.
Task<> WebMallFlow::OnGachaSingleDrawRequested(GachaSingleDrawClickedAction action) {
    return Draw(std::move(action.TemplateData), false);
}

Task<> WebMallFlow::OnGachaMultipleDrawsRequested(GachaMultiDrawClickedAction action) {
    return Draw(std::move(action.TemplateData), true);
}

// Runs one draw from the click to its end: cost check, confirmation, note of what is held,
// request, and recovery if the answer was lost. Each early return before the request leaves the
// account untouched.
Task<> WebMallFlow::Draw(Ref<Server::WebmallEventGachaBluemarble> board, bool isMultiRoll) {
    const auto& cost = isMultiRoll ? board->MultiRollCost : board->SingleRollCost;
    const auto shortage = isMultiRoll ? board->MultiRollShortageProductId : board->SingleRollShortageProductId;
    // Without an account the check gets a null currency and decides from that and the items.
    const auto account = GetState<AccountState>().Account.Get();
    const auto check = WebMallHandler::CheckEnoughCost(*cost, account ? account->Currency.Get() : nullptr,
                                                       GetState<ItemsState>().ExpandedItems.Get());
    if (!check.IsEnough) {
        // The popup gets 0 as its item code when the board names no product for the shortage.
        OpenPopup(GachaInsufficientResourcesPopupConfig{.IsMultiRoll = isMultiRoll,
                                                        .IsCurrency = check.IsCurrency,
                                                        .TemplateData = board,
                                                        .ShortageItemCode = shortage.value_or(0)})
            .Forget();
        co_return;
    }
    // Any answer other than a confirmation ends the draw before a request is sent.
    if (!(co_await OpenPopup(GachaDrawConfirmationPopupConfig{isMultiRoll})).Confirmed)
        co_return;
    // Taken after the confirmation and just before the request. Earlier, the balances could change
    // while the popup is open; later, they could already include the draw, and the comparison
    // would find no gain.
    BeforeTheDraw before = HeldBefore(*board);
    auto request = isMultiRoll ? Api().PostRollMulti(board->EventId) : Api().PostRollSingle(board->EventId);
    const ApiResult<> result = co_await WithLoadingOverlay(request.WithInterceptor(UserInfoHandledErrors()).Send());
    if (WasIntercepted(result))
        ShowMessage(GetGachaValidationFailedString(result.Error->Code));
    // On success nothing is left to do here, as the prizes arrive through the rewards resource
    // connected in OnActivated. A refusal that was certain ends here too, after its message.
    if (result.IsSuccess || !result.Error->MayHaveBeenCarriedOut())
        co_return;
    co_await ShowDrawOfUnknownOutcome(std::move(board), isMultiRoll, std::move(before));
}

// The state holds the record of one event at a time, so the id is compared first: the rolls of
// another gacha must not be taken for this one's. No record, or another event's, counts as 0.
std::int64_t WebMallFlow::RollsMade(const std::string& eventId) const {
    const auto& user = GetState<WebMallState>().WebmallEventUser;
    return user && user->EventId == eventId ? user->TotalRollCount : 0;
}

// Notes the roll count and the balances that a draw on this board can change. It is called before
// and after the draw with the same board, so the two maps can be compared code by code.
WebMallFlow::BeforeTheDraw WebMallFlow::HeldBefore(const Server::WebmallEventGachaBluemarble& board) const {
    BeforeTheDraw before{.RollsMade = RollsMade(board.EventId)};
    const auto account = GetState<AccountState>().Account.Get();
    // The roll count is already filled in, so a lost draw can still be recognised when no balances
    // are known.
    if (!account || !account->Currency)
        return before;
    std::vector<std::int64_t> codes;
    for (const auto& slot : board.Rewards) {
        if (slot)
            codes.push_back(slot->Itemcode);
    }
    for (const auto* cost : {board.SingleRollCost.Get(), board.MultiRollCost.Get()}) {
        // A cost paid in items has no currency balance to compare, so it is left out.
        if (cost && cost->Type != WebMallConstants::CostTypeItem)
            codes.push_back(cost->Itemcode);
    }
    for (const std::int64_t code : codes) {
        // Prizes that are not currencies are skipped here and looked for in the inbox instead. The
        // enum check keeps unknown codes away from the balance lookup, and a code listed twice
        // just writes the same balance again.
        if (ItemsHandler::IsCurrency(code) && IsEnumDefined(static_cast<CurrencyItemID>(code)))
            before.Balances.insert_or_assign(
                code, ShopHandler::GetCurrentCurrency(ItemsHandler::ItemIdToCurrencyItemID(code), *account->Currency));
    }
    return before;
}

Task<> WebMallFlow::ShowDrawOfUnknownOutcome(Ref<Server::WebmallEventGachaBluemarble> board, bool isMultiRoll,
                                             BeforeTheDraw before) {
    const int rolls = isMultiRoll ? board->MultiRollLimit : 1;
    const std::string eventId = board->EventId;
    // The total that proves the draw: with 30 rolls before and a multiple draw of 10, it is 40. A
    // record still at 30 means the draw has not shown up; 40 or more means it was made.
    const std::int64_t made = before.RollsMade + rolls;
    // The board's record is not part of the account: it is read again, and the account after it, so that the balances
    // held are those that followed the draw.
    const bool isDrawn =
        co_await FindOutWhetherCarriedOut([this, eventId, made] { return RollsMade(eventId) >= made; },
                                          [this, eventId] { return RereadDraw(eventId); }, FlowCancellationToken());
    if (!isDrawn)
        co_return;

    // The items won wait in the inbox, the newest of its entries of events; the currencies won are what the balances
    // gained beyond the draw's cost.
    const auto page = co_await ServiceLocator::Get<ItemsApi>().GetInboxItems(
        {static_cast<std::int64_t>(AcquisitionPathFilter::Event)}, /*sortIndex=newest first*/ 0);
    std::vector<WebMallHandler::HeldPrize> entries;
    // If the inbox could not be read, the list stays empty and PrizesDrawn has only the currency
    // gains to go by.
    if (page) {
        // Each inbox entry yields one element in the page's order, which matters because the
        // newest come first. An entry with several items, or with a key that is not a number,
        // becomes code 0 with count 0 instead of being dropped, so the entries behind it do not
        // move up.
        for (const auto& entry : page->InboxItemsList) {
            const auto code =
                entry && entry->Items.size() == 1 ? Strings::TryParseInt64(entry->Items.begin()->first) : std::nullopt;
            // An entry of another kind ends the draws' own.
            entries.push_back({.Itemcode = code.value_or(0), .Count = code ? entry->Items.begin()->second : 0});
        }
    }
    const auto& cost = isMultiRoll ? board->MultiRollCost : board->SingleRollCost;
    // Must follow the reread above, which reloads the account; before it, the balances would still
    // be the old ones.
    const BeforeTheDraw after = HeldBefore(*board);
    std::map<std::int64_t, std::int64_t> gained;
    for (const auto& [code, balance] : after.Balances) {
        const auto held = before.Balances.find(code);
        // The cost is added back, because the balance shows the prize minus the price. With 1000
        // before, a cost of 100 and 950 after, the difference is -50 and the gain is 50. A code
        // without an earlier balance starts from a difference of zero.
        BigInteger gain = held == before.Balances.end() ? BigInteger() : balance - held->second;
        if (cost && cost->Type != WebMallConstants::CostTypeItem && cost->Itemcode == code)
            gain += BigInteger(cost->Count);
        // A gain too large for 64 bits is stored as -1, which cannot be mistaken for a real prize
        // amount.
        gained.insert_or_assign(code, gain.TryToInt64().value_or(-1));
    }
    const auto prizes = WebMallHandler::PrizesDrawn(*board, rolls, entries, gained);
    // An empty result means that the prizes could not be matched, so none are shown rather than a
    // guess.
    if (prizes.empty()) {
        // The board's counts are fresh; what it gave waits in the inbox and the balances.
        Loggers::DefaultLogger.LogWarning("The prizes of a draw whose answer was lost could not be told");
        co_return;
    }
    std::vector<Ref<Server::WebmallEventGachaReward>> won;
    for (const auto& prize : prizes)
        won.push_back(RefOf(prize));
    // Played after the notice of the lost answer, as the answer would have been: a tap on the notice would skip them.
    co_await WaitUntil(IsNoMessageUp, FlowCancellationToken());
    // The same action that the rewards resource is connected with, so the store and the screen
    // treat these prizes like those of a normal answer.
    Dispatch(WebMallEventGachaRewardsReceivedAction{std::move(won)});
}

// Errors are suppressed because this runs while a lost answer is being cleared up: the callers
// judge by the record in the state, and a failed reread should not add notices of its own.
Task<> WebMallFlow::RereadUser(std::string eventId) {
    co_await Api().GetUserInfo(eventId).WithErrorHandling(ErrorHandlingConfig::SuppressAll()).Send();
}

Task<> WebMallFlow::RereadDraw(std::string eventId) {
    co_await RereadUser(std::move(eventId));
    co_await ServiceLocator::Get<AccountApi>().ReloadAccount();
}

Task<AnyAction>
WebMallFlow::OnGachaReceiveAdditionalAccumulateRewardsAll(GachaReceiveAdditionalAccumulateRewardsAllAction action) {
    // Counted before the request goes out. Counted afterwards, the number could already include
    // the reward, and a receipt that worked would look as if nothing had come. The three handlers
    // below keep the same order.
    Receipts receipts = ReceiptsNow(action.EventId, AccumulateRewardsReceived);
    co_return co_await HandleGachaRewardReceiveResult(
        co_await WithLoadingOverlay(Api().ReceiveAdditionalAccumulateRewardsAll(action.EventId)), std::move(receipts));
}

Task<AnyAction>
WebMallFlow::OnGachaReceiveAdditionalContinuousRewardsAll(GachaReceiveAdditionalContinuousRewardsAllAction action) {
    // Receiving all continuous rewards and receiving one raise the same counter, so both handlers
    // use the same count.
    Receipts receipts = ReceiptsNow(action.EventId, ContinuousRewardsReceived);
    co_return co_await HandleGachaRewardReceiveResult(
        co_await WithLoadingOverlay(Api().ReceiveAdditionalContinuousRewardsAll(action.EventId)), std::move(receipts));
}

Task<AnyAction>
WebMallFlow::OnGachaReceiveAdditionalContinuousReward(GachaReceiveAdditionalContinuousRewardAction action) {
    Receipts receipts = ReceiptsNow(action.EventId, ContinuousRewardsReceived);
    co_return co_await HandleGachaRewardReceiveResult(
        co_await WithLoadingOverlay(Api().ReceiveAdditionalContinuousReward(action.EventId)), std::move(receipts));
}

Task<AnyAction>
WebMallFlow::OnGachaReceiveAdditionalAccumulateReward(GachaReceiveAdditionalAccumulateRewardAction action) {
    Receipts receipts = ReceiptsNow(action.EventId, AccumulateRewardsReceived);
    co_return co_await HandleGachaRewardReceiveResult(
        co_await WithLoadingOverlay(Api().ReceiveAdditionalAccumulateReward(action.EventId, action.Index)),
        std::move(receipts));
}

WebMallFlow::Receipts WebMallFlow::ReceiptsNow(std::string eventId,
                                               std::int64_t (*count)(const Server::WebmallEventUser& user)) const {
    const auto& user = GetState<WebMallState>().WebmallEventUser;
    // With no record, or with one of another event, the count starts from 0. The id is moved into
    // the result only after this comparison.
    const std::int64_t before = user && user->EventId == eventId ? count(*user) : 0;
    return {.EventId = std::move(eventId), .Count = count, .Before = before};
}

// The common end of all four receipts. A lost answer is first settled into received or not, then a
// failure is explained, or a success is told with the choice of going to the inbox.
Task<AnyAction> WebMallFlow::HandleGachaRewardReceiveResult(ApiResult<> result, Receipts receipts) {
    if (!result.IsSuccess && result.Error && result.Error->MayHaveBeenCarriedOut()) {
        // Strictly more is required: with 2 received before, a record that still says 2 proves
        // nothing, while 3 does. For a receipt of all rewards, one more is enough. The event id is
        // checked again because the record may have been replaced meanwhile.
        const auto isReceived = [this, receipts] {
            const auto& user = GetState<WebMallState>().WebmallEventUser;
            return user && user->EventId == receipts.EventId && receipts.Count(*user) > receipts.Before;
        };
        const std::string eventId = receipts.EventId;
        if (!co_await FindOutWhetherCarriedOut(
                isReceived, [this, eventId] { return RereadUser(eventId); }, FlowCancellationToken()))
            co_return std::nullopt;
        // Told after the notice of the lost answer, as the answer would have been.
        co_await WaitUntil(IsNoMessageUp, FlowCancellationToken());
        // From here on a recovered receipt takes the same path as one that was answered, including
        // the popup below.
        result.IsSuccess = true;
    }
    if (!result.IsSuccess) {
        // A network failure has had its popup from the central handler already, so none with an empty text follows
        // it. A refusal that has no text of its own is told as the common failure: a notice without words would
        // leave the player guessing whether the reward came.
        if (result.Error && result.Error->Type == ApiErrorType::Server) {
            std::string description = GetReceiveRewardErrorString(result.Error->Code);
            ShowMessage(description.empty() ? "$M_CASHSHOP_WEBMALL_GET_REWARD_ERROR_COMMON" : std::move(description));
        }
        co_return std::nullopt;
    }
    const auto answer = co_await OpenPopup(GenericInfoPopupConfig{
        .PopupTitle = "$M_CASHSHOP_WEBMALL_GET_REWARD_TITLE",
        .PopupDescription = "$M_CASHSHOP_WEBMALL_GET_REWARD",
        .ConfirmButtonText = "$M_CASHSHOP_WEBMALL_GET_REWARD_STORAGE",
        .CancelButtonText = "$M_CASHSHOP_WEBMALL_GET_REWARD_CONFIRM",
        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
        // The back key leaves the reward in the inbox, as the cancel button does.
        .IsAndroidBackButtonAllowed = true,
    });
    // Closing the popup without confirming ends here, with no navigation and no follow-up action.
    if (!answer.IsConfirmed())
        co_return std::nullopt;
    Navigate(ScreenNames::ItemScreen, true);
    // Handed back as the handler's result instead of being dispatched here, and only when the user
    // chose to go to the inbox.
    co_return WebMallGachaRewardReceiveResultPopupConfirmedAction{};
}

} // namespace VEXO::Game
