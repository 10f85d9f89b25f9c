/*
 * Runs the pack for which the user nominates players: it edits the list of spids, turns filter
 * input into filter actions, searches for candidates and builds their cards. It reads the state of
 * the pack, the item and the filters, and answers with actions instead of writing state itself. A
 * search queries the database, applies the pack's price floor if there is one, then fetches prices
 * and builds cards; the refresh of the nominated players shares the last two steps. When prices
 * cannot be had, both paths leave for the item screen and report a failed opening.
 */
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Strings.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/Handlers/Items/ItemPackCounts.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Navigation/DraftPackPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/Players/PlayersQuery.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;

namespace {

constexpr auto SearchEmptyKey = "$M_TRANSFER_MARKET_SEARCH_ERROR_INFO";
constexpr auto StalePricesTitleKey = "$M_DRAFTPACK_PLAYERLIST_POPUP_TITLE";
constexpr auto StalePricesDescriptionKey = "$M_DRAFTPACK_PLAYERLIST_POPUP_DESC";
constexpr auto NoticeTitleKey = "$M_COMMON_NOTICE_TITLE";
constexpr auto CommonErrorKey = "$ITEM_COMMON_ERROR_INFO";
constexpr auto WarningTitleKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_POPUP_TITLE";
constexpr auto WarningDescriptionKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_POPUP_DES";
constexpr auto WarningConfirmKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_EXIT_BOTTONE";
constexpr auto WarningCancelKey = "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_CANCEL_BOTTONE";

// Text that cannot be parsed becomes an open bound instead of an error.
int ParseBound(const std::string& text) {
    return Strings::TryParseInt(text).value_or(FilterRange::Open);
}

// Collects one id column in the order of the rows. Whether the column is optional is settled at
// compile time, and rows without a value are skipped: 3, none, 7 gives 3, 7.
template <class Row, class Id>
std::vector<std::int64_t> IdsOf(const Rows<Row>& rows, Id Row::* id) {
    std::vector<std::int64_t> ids;
    for (const Ref<Row>& row : rows) {
        const auto& value = (*row).*id;
        if constexpr (requires { value.has_value(); }) {
            if (value)
                ids.push_back(*value);
        } else {
            ids.push_back(value);
        }
    }
    return ids;
}

// A map without cards, not a null pointer, made anew for each search.
DraftPackPlayers EmptyResult() {
    return std::make_shared<const DraftPackCards>();
}

} // namespace

// Throws when the limits themselves cross, which is a mistake of the caller and not of the user's
// input. The bounds then go through the query class's own validation.
FilterRange DesignatedPlayerPackFlow::ValidateAndCapMinMax(const std::string& min, const std::string& max,
                                                           int lowerLimit, int upperLimit) {
    if (upperLimit < lowerLimit)
        throw ArgumentError("The upper limit is below the lower one.");
    return PlayerDraftPackSearchQuery::ValidateMinMax({ParseBound(min), ParseBound(max)}, lowerLimit, upperLimit);
}

void DesignatedPlayerPackFlow::OnActivated() {
    Register<DraftPlayerPackEditClosedAction>(&DesignatedPlayerPackFlow::OnDraftPlayerPackEditClosed);
    Register<NominatedDraftPackPlayersUpdatedAction>(&DesignatedPlayerPackFlow::OnNominatedPlayersUpdated);
    Register(&DesignatedPlayerPackFlow::OnNominatePlayerUpdated);
    Register(&DesignatedPlayerPackFlow::OnDismissPlayerUpdated);
    Register<PositionFilterRequestedAction>(&DesignatedPlayerPackFlow::OnPositionFilterRequested);
    Register(&DesignatedPlayerPackFlow::OnNameFilterChangeRequested);
    Register<LeagueFilterRequestedAction>(&DesignatedPlayerPackFlow::OnLeagueFilterRequested);
    Register<TeamFilterRequestedAction>(&DesignatedPlayerPackFlow::OnTeamFilterRequested);
    Register<NationalityFilterRequestedAction>(&DesignatedPlayerPackFlow::OnNationalityFilterRequested);
    Register(&DesignatedPlayerPackFlow::OnSalaryFilterChangeRequested);
    Register(&DesignatedPlayerPackFlow::OnOvrFilterChangeRequested);
    Register<DraftPackMainSearchButtonClickedAction>(&DesignatedPlayerPackFlow::OnSearchPlayers);
    Register(&DesignatedPlayerPackFlow::OnSearchedPlayersChanged);
    // One action starts two handlers. The first builds the nominated cards without prices, the
    // second builds them with prices and opens the edit screen.
    Register<UpdateDraftPlayerPackAction>(&DesignatedPlayerPackFlow::UpdateExpandedPlayers);
    Register<UpdateDraftPlayerPackAction>(&DesignatedPlayerPackFlow::UpdateDraftPlayerPack);
}

Task<DesignatedPlayerPackFlow::AnyAction> DesignatedPlayerPackFlow::OnDraftPlayerPackEditClosed() {
    const auto& item = GetState<ItemsState>().SelectedInventoryItem.Get();
    // Without a selected item no players are required, so only an empty list then commits without
    // a question.
    const auto required =
        item ? ItemPackCounts::GetRequiredDraftPackPlayersNumber(GetState<ItemsPreOpenState>().PackPlayers, *item) : 0;
    const auto& edited = GetState<DesignatedPlayerPackState>().EditNominatedPlayers;
    // The exact number commits at once. With 3 required, 3 nominated players pass, while 2 or 4
    // bring up the warning.
    if (std::ssize(edited) == required)
        co_return NominatedDraftPackPlayersUpdatedAction{edited};

    const auto answer =
        co_await OpenPopup(GenericInfoPopupConfig{.PopupTitle = WarningTitleKey,
                                                  .PopupDescription = WarningDescriptionKey,
                                                  .PopupDescriptionParam = std::to_string(required),
                                                  .ConfirmButtonText = WarningConfirmKey,
                                                  .CancelButtonText = WarningCancelKey,
                                                  .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel});
    // Without a confirmation no action is sent, so the edited list stays uncommitted.
    if (!answer.IsConfirmed())
        co_return std::nullopt;
    // Read from the state again, since the list may have changed while the popup was open.
    co_return NominatedDraftPackPlayersUpdatedAction{GetState<DesignatedPlayerPackState>().EditNominatedPlayers};
}

void DesignatedPlayerPackFlow::OnNominatedPlayersUpdated() const {
    // Only a commit made with the edit screen on top leads to the pre-open screen; otherwise the
    // user stays where they are.
    if (Screens().GetTopScreenName() == ScreenNames::DraftPlayersPackEditScreen)
        Screens().Navigate(ScreenNames::DraftPlayersPackPreOpenScreen, false, PopupStrategy::HideAndRemoveFromHistory);
}

EditedDraftPackPlayersUpdatedAction
DesignatedPlayerPackFlow::OnNominatePlayerUpdated(const NominatePlayerToDraftPackAction& action) const {
    // A copy is extended; the state changes only through the returned action.
    auto edited = GetState<DesignatedPlayerPackState>().EditNominatedPlayers;
    edited.push_back(action.SpId);
    return {std::move(edited)};
}

EditedDraftPackPlayersUpdatedAction
DesignatedPlayerPackFlow::OnDismissPlayerUpdated(const DismissPlayerFromDraftPackAction& action) const {
    auto edited = GetState<DesignatedPlayerPackState>().EditNominatedPlayers;
    // Removes the first entry with this spid. If there is none, the list goes back unchanged, but
    // the action is still sent.
    if (const auto found = std::ranges::find(edited, action.SpId); found != edited.end())
        edited.erase(found);
    return {std::move(edited)};
}

void DesignatedPlayerPackFlow::OnPositionFilterRequested() const {
    // Not awaited, because the popup's answer is not used here.
    OpenPopup(DesignatedPlayerSearchPositionFilterPopupConfig{}).Forget();
}

NameFilterChangedAction
DesignatedPlayerPackFlow::OnNameFilterChangeRequested(const NameFilterChangeRequestedAction& action) {
    // Clearing the field gives an action without text, and Search then adds no name condition.
    if (action.NewText.empty())
        return {};
    return {action.NewText};
}

Task<LeaguesChangedAction> DesignatedPlayerPackFlow::OnLeagueFilterRequested() {
    const auto rows =
        co_await WithLoadingOverlay(ServiceLocator::Get<TeamSqlApi>().GetDesignatedPlayerPackLeagueFilterIds());
    co_return {IdsOf(rows, &SQLite::League::LeagueId)};
}

Task<ClubsChangedAction> DesignatedPlayerPackFlow::OnTeamFilterRequested() {
    const std::int64_t leagueId = GetState<DesignatedPlayerPackState>().Filters.LeagueId;
    // Clubs are offered only within a league. Without one the answer is an empty list and no query
    // runs.
    if (leagueId == FilterRange::Open)
        co_return {};
    const auto rows =
        co_await WithLoadingOverlay(ServiceLocator::Get<TeamSqlApi>().GetDesignatedPlayerPackTeamFilterIds(leagueId));
    co_return {IdsOf(rows, &SQLite::FilterTeam::TeamId)};
}

Task<NationsChangedAction> DesignatedPlayerPackFlow::OnNationalityFilterRequested() {
    const auto rows =
        co_await WithLoadingOverlay(ServiceLocator::Get<TeamSqlApi>().GetDesignatedPlayerPackNationFilterIds());
    co_return {IdsOf(rows, &SQLite::CreationSortNation::NationId)};
}

SalaryFilterChangedAction
DesignatedPlayerPackFlow::OnSalaryFilterChangeRequested(const SalaryFilterChangeRequestedAction& action) {
    using namespace ItemConstants;
    return {ValidateAndCapMinMax(action.Min, action.Max, MinSalaryForDesignatedPlayerSearch,
                                 MaxSalaryForDesignatedPlayerSearch)};
}

OvrFilterChangedAction
DesignatedPlayerPackFlow::OnOvrFilterChangeRequested(const OvrFilterChangeRequestedAction& action) const {
    // The lower limit is a constant, but the upper one comes from the static data and so follows
    // the loaded table.
    return {ValidateAndCapMinMax(action.Min, action.Max, ItemConstants::MinOvrForDesignatedPlayerSearch,
                                 GetStore<StaticDataState::Store>().GetMaxPlayerOvr())};
}

Task<DesignatedPlayerPackFlow::AnyAction> DesignatedPlayerPackFlow::OnSearchPlayers() {
    return Search();
}

Task<DesignatedPlayerPackFlow::AnyAction> DesignatedPlayerPackFlow::Search() {
    const auto& filters = GetState<DesignatedPlayerPackState>().Filters;
    const auto& staticData = GetState<StaticDataState>();
    const auto& item = GetState<ItemsState>().SelectedInventoryItem.Get();
    // Held as a Ref of its own because it is read after the waits below, whereas the references
    // into the state above are not used past the first wait. Without a selected item the search
    // has no class filter and no price floor.
    const Ref<Server::StaticITEM> row = item ? item->StaticItem : nullptr;

    const auto& blacklist = GetState<PlayersState>().BlacklistedPlayers;
    // A blacklist record without a list counts as an empty list.
    PlayerDraftPackSearchQuery query(blacklist->BlackList ? *blacklist->BlackList : Server::BlackList{},
                                     staticData.PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady);
    // This condition belongs to every search; those below are added only when the pack or a filter
    // sets them.
    query.AddLicenseCondition();
    if (row && row->Class)
        query.AddPlayerClassFilter(*row->Class);
    if (!filters.Positions.empty())
        query.AddPositionFilter({filters.Positions.begin(), filters.Positions.end()});
    if (filters.Ovr)
        query.AddOvrFilter(*filters.Ovr, ItemConstants::MinOvrForDesignatedPlayerSearch,
                           GetStore<StaticDataState::Store>().GetMaxPlayerOvr());
    if (filters.Salary)
        query.AddSalaryFilter(*filters.Salary);
    // One of the two is enough. The query gets both, and the one that is not set goes in as
    // FilterRange::Open.
    if (filters.TeamId != FilterRange::Open || filters.LeagueId != FilterRange::Open)
        query.AddTeamsAndLeagueFilter(filters.TeamId, filters.LeagueId);
    if (filters.NationId != FilterRange::Open)
        query.AddConfederationNationFilter(filters.NationId);
    if (filters.Name)
        query.AddNameFilter(*filters.Name);

    const auto rows = co_await WithLoadingOverlay(query.Execute());
    std::vector<std::int64_t> candidates;
    for (const auto& player : rows)
        candidates.push_back(player->SpId);
    // Nobody to price: an empty result, which tells the user that no player matches. A pack with a price floor asks
    // nothing of yesterday's prices here: for nobody they would come back empty, which would be taken for prices not
    // yet updated and send the user out of the pack for a search that only found no one.
    if (candidates.empty())
        co_return FilteredExpandedPlayersChangedAction{EmptyResult()};

    auto& transfers = ServiceLocator::Get<TransferApi>();
    if (row && row->DrawMinPlayer) {
        // The prices of the day already learnt answer for themselves: only a search that names others asks again.
        const auto& market = GetState<TransferMarketState>();
        const auto yesterday = co_await WithLoadingOverlay(transfers.GetPlayerYesterdayBasePrices(
            candidates,
            [known = market.YesterdayPlayerBasePrices](std::int64_t spid) {
                // A spid whose price has not been learnt gives -1. The lambda holds its own copy
                // of the prices, so a change of the state during the wait does not affect it.
                return known.ValueOr(spid, std::int64_t{-1});
            },
            market.DailyBasePriceInfo));
        // There are candidates at this point, so an empty answer is read as prices not yet
        // updated. The daily price information is requested before the user is sent out of the
        // pack.
        if (!yesterday || yesterday->empty()) {
            co_await WithLoadingOverlay(transfers.GetDailyBasePriceInfo());
            co_return co_await LeaveForItemScreen(StalePricesTitleKey, StalePricesDescriptionKey);
        }
        // The floor is the second entry of the list; a shorter list leaves the default BigInteger.
        const BigInteger floor =
            row->DrawMinPrice && row->DrawMinPrice->size() > 1 ? row->DrawMinPrice->at(1) : BigInteger();
        // A candidate without a price from yesterday is dropped as well, since nothing shows that
        // it reaches the floor. The floor itself passes: at 500, a price of 499 goes and 500
        // stays.
        std::erase_if(candidates, [&](std::int64_t spid) {
            const auto price = std::ranges::find(*yesterday, spid, [](const auto& daily) { return daily->Spid; });
            return price == yesterday->end() || BigInteger((*price)->Price) < floor;
        });
    }

    // The two lists run in parallel, so the grades are made only after the floor has shortened the
    // candidates. Grade 1 matches the cards that MakeCards builds.
    const std::vector<std::int64_t> grades(candidates.size(), 1);
    const auto summaries = co_await WithLoadingOverlay(transfers.GetBasePriceSummaries(candidates, grades, true));
    if (!summaries)
        co_return co_await LeaveForItemScreen(NoticeTitleKey, CommonErrorKey);

    OrderedMap<std::int64_t, BigInteger> prices;
    for (const auto& summary : *summaries) {
        // A repeated player stops the search instead of letting one price silently overwrite the
        // other.
        if (prices.contains(summary->Spid))
            throw FormatError("The price summaries name a player twice.");
        // A summary without a price throws here, so each card of a search result has one.
        // UpdateDraftPlayerPack skips such summaries instead.
        prices.insert_or_assign(summary->Spid, BigInteger::Parse(summary->Price.value()));
    }
    // Cards are built for the players that the summaries name; a candidate without a summary drops
    // out of the result.
    std::vector<std::int64_t> priced;
    OrderedMap<std::int64_t, std::string> texts;
    for (const auto& [spid, price] : prices) {
        priced.push_back(spid);
        texts.insert_or_assign(spid, price.ToString());
    }
    auto cards = co_await WithLoadingOverlay(MakeCards(std::move(priced), std::move(texts)));
    co_return FilteredExpandedPlayersChangedAction{std::make_shared<const DraftPackCards>(std::move(cards))};
}

// Builds a dummy card of grade 1 for each spid, with a price where one is given. The arguments are
// taken by value because they must last across the wait.
Task<DraftPackCards> DesignatedPlayerPackFlow::MakeCards(std::vector<std::int64_t> spids,
                                                         OrderedMap<std::int64_t, std::string> prices) const {
    const auto reward = GetState<StaticDataState>().PlayerCraftReward->ValueOr("1");
    co_return co_await PlayerDummiesCreator::CreateExpandedDummyPlayers(
        std::move(spids), [reward, prices = std::move(prices)](std::int64_t spid) {
            // Without a craft reward under the key "1", a plain dummy player of grade 1 and level
            // 1 is used.
            auto card = reward ? TransferMarketHandler::CreateDummyPlayerBySpId(spid, 1, *reward)
                               : RefOf(Server::Player{.State = "dummy", .Spid = spid, .Grade = 1, .Level = 1});
            // Named after the player rather than afresh each time: the pack's screen orders nominated cards of equal
            // price and rating by their ids, so that each refresh keeps them in one order.
            card->Id = "draft_" + std::to_string(spid);
            // A spid that is not in the map leaves BasePrice untouched, which is what
            // UpdateExpandedPlayers relies on when it passes no prices.
            if (const auto* price = prices.TryGet(spid))
                card->BasePrice = *price;
            return card;
        });
}

// Makes no price request, so it can deliver cards even when UpdateDraftPlayerPack fails to get
// prices.
Task<UnpricedDraftPackPlayersBuiltAction> DesignatedPlayerPackFlow::UpdateExpandedPlayers() {
    auto cards = co_await WithLoadingOverlay(MakeCards(GetState<DesignatedPlayerPackState>().EditNominatedPlayers, {}));
    co_return UnpricedDraftPackPlayersBuiltAction{std::move(cards)};
}

Task<DesignatedPlayerPackFlow::AnyAction> DesignatedPlayerPackFlow::UpdateDraftPlayerPack() {
    // One copy serves both the price request and the cards, so they concern the same players even
    // if the list changes during the waits.
    const auto spids = GetState<DesignatedPlayerPackState>().EditNominatedPlayers;
    const std::vector<std::int64_t> grades(spids.size(), 1);
    const auto summaries =
        co_await WithLoadingOverlay(ServiceLocator::Get<TransferApi>().GetBasePriceSummaries(spids, grades, true));
    // This exit comes before the navigation below, so a failed request never opens the edit
    // screen.
    if (!summaries)
        co_return co_await LeaveForItemScreen(NoticeTitleKey, CommonErrorKey);

    OrderedMap<std::int64_t, std::string> prices;
    // A player without a price still gets a card, just without a price on it. If a spid comes
    // twice, the first price counts, as try_emplace does not overwrite; the search throws in that
    // case.
    for (const auto& summary : *summaries)
        if (summary->Price)
            prices.try_emplace(summary->Spid, *summary->Price);
    auto cards = co_await WithLoadingOverlay(MakeCards(spids, std::move(prices)));
    // The edit screen opens only after the priced cards are built, and the action that carries
    // them is returned after that.
    Screens().Navigate(ScreenNames::DraftPlayersPackEditScreen, false, PopupStrategy::HideAndRemoveFromHistory);
    co_return UpdateExpandedPlayersForPreOpenSelectionAction{std::move(cards)};
}

// The shared way out when prices are missing. The texts are taken by value because they are used
// after a wait.
Task<DesignatedPlayerPackFlow::AnyAction> DesignatedPlayerPackFlow::LeaveForItemScreen(std::string title,
                                                                                       std::string description) {
    Navigate(ScreenNames::ItemScreen);
    // The popup has to wait for the navigation to finish, so that it opens on the item screen and
    // not in the middle of the change.
    co_await WaitForNavigationAvailable();
    OpenPopup(GenericInfoPopupConfig{.PopupTitle = std::move(title),
                                     .PopupDescription = std::move(description),
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
    // The popup is not awaited, so the failure is reported without waiting for the user to close
    // it.
    co_return OpenItemFailedAction{};
}

void DesignatedPlayerPackFlow::OnSearchedPlayersChanged(const FilteredExpandedPlayersChangedAction& action) const {
    // Null and an empty map are treated alike: both tell the user that the search found no one. A
    // result with cards needs no message.
    if (action.ExpandedPlayers && !action.ExpandedPlayers->empty())
        return;
    OpenPopup(GenericInfoPopupConfig{
                  .PopupTitle = "", .PopupDescription = SearchEmptyKey, .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

} // namespace VEXO::Game
