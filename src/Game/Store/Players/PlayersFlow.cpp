/*
 * Turns the account's server records into cards and moves cards between the registry and the
 * reserve. New records go through `Expand` and the week's form through `ApplyWeeklyForm`; both
 * work under `_expandingLock` and end in a `PlayersUpdatedAction`, whose cards are then indexed
 * and searched for running trainings. Long walks go to workers, over lists that are replaced and
 * not written in place. A request to move a card ends in an action that tells how it went, and
 * `_cardsMoving` drops a second request for a card that is still on its way.
 */
#include "Game/Store/Players/PlayersFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/PlayerSwap/Unregistering.h"
#include "Game/Store/Players/IntensiveTrainingTracker.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayerPictures.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

// Shown after both ways out of the registry, the plain one and the one with replacements.
constexpr auto UnregisteredMessage = "$M_GROUPMGT_UNREGISTED_SUCCESS";

/// From this many cards on, a walk over all of them goes to a worker; a shorter one is done here, in less time than the
/// hand-over would take.
constexpr std::size_t WorkerCards = 4096;

/// `work` over that many cards, on a worker or here.
template <class Work>
auto OverCards(std::size_t cards, Work work) -> Task<decltype(work())> {
    // 4095 cards are walked on the calling thread, 4096 on a worker. Since `work` may run on
    // either, it has to own or share what it reads and must not touch the flow.
    if (cards < WorkerCards)
        co_return work();
    co_return co_await RunOnWorker(std::move(work));
}

// The first such card in the list's order, or null. Several cards may have the same spid, so this
// does not identify one copy.
Ref<PlayerExpanded> FindBySpid(const PlayerList& players, std::int64_t spid) {
    const auto found = std::ranges::find(players, spid, &PlayerExpanded::SpId);
    return found == players.end() ? nullptr : *found;
}

/// The records of the cards whose row has another week's form than `forms` gives; a card without a row in it has none.
ServerPlayerList WithStaleForm(const Rows<SQLite::PlayerLp>& forms, const PlayerList& cards) {
    using Form = std::pair<int, int>;
    // Keyed by spid because one row serves each copy of a player. If a spid came twice, `emplace`
    // would keep its first row.
    std::unordered_map<std::int64_t, Form> formBySpid;
    formBySpid.reserve(forms.size());
    for (const auto& row : forms)
        formBySpid.emplace(row->SpId, Form(row->CurrWeekLp.value_or(0), row->LpWeekDiff.value_or(0)));
    ServerPlayerList stale;
    for (const auto& card : cards) {
        const auto& row = *card->DatabasePlayer;
        const auto form = formBySpid.find(card->SpId());
        // A missing row and missing values both count as 0 and 0. A card made with 3 and 1 whose
        // spid is no longer listed is therefore stale and loses its old form, while a card made
        // with 0 and 0 is left as it is.
        if (Form(row.CurrWeekLp.value_or(0), row.LpWeekDiff.value_or(0)) !=
            (form == formBySpid.end() ? Form() : form->second))
            stale.push_back(card->ServerPlayer);
    }
    return stale;
}

/// Splits the update's cards on a worker, which owns the update meanwhile.
Task<PlayersUpdatedAction> SplitOnWorker(PlayersUpdatedAction update) {
    // Counted before the lambda takes the update: the arguments of a call have no fixed order, so
    // a count made inside it could be that of a list already moved from.
    const std::size_t cards = update.ExpandedPlayers.size();
    co_return co_await OverCards(cards, [update = std::move(update)]() mutable {
        update.Split = CardsByState::Of(update.ExpandedPlayers);
        update.DatabasePlayers = DatabaseRowsOf(update.ExpandedPlayers);
        // The update is a capture and not a local of the lambda, so without the move the return
        // would copy its lists.
        return std::move(update);
    });
}

/// `cards` with each card whose record one of `built` is made from replaced by that one.
PlayerList WithCardsBuiltAgain(const PlayerList& cards, const PlayerList& built) {
    // Matched by the record's identity, not by spid: copies of one player share a spid, yet each
    // has its own record, grade and state. It works because the cards are built again from the
    // very records that the old cards hold.
    std::unordered_map<const Server::Player*, Ref<PlayerExpanded>> cardBySource;
    cardBySource.reserve(built.size());
    for (const auto& card : built)
        cardBySource.emplace(card->ServerPlayer.Get(), card);
    // A copy, since others may still be reading the list given. Order and length stay the same,
    // and a card that was not built again keeps its place.
    PlayerList replaced = cards;
    for (auto& card : replaced) {
        if (const auto found = cardBySource.find(card->ServerPlayer.Get()); found != cardBySource.end())
            card = found->second;
    }
    return replaced;
}

} // namespace

void PlayersFlow::OnActivated() {
    Register(&PlayersFlow::OnLivePerformanceTableReady);
    Register(&PlayersFlow::OnRegisterRequested);
    Register(&PlayersFlow::OnUnregisterRequested);
    Register(&PlayersFlow::OnUnregisterConfirmed);
    Register<UnregisterPlayerFailedAction>(
        [this] { _notifications->ShowNotification(Localize("$M_GROUPMGT_UNREGISTED_FAIL"), false); });
    Register([](const UnregisterPlayerSwapFailedAction& action) {
        OpenPopup(Unregistering::FailureNotice(action.Reason)).Forget();
    });
    Register<UpdatePlayerBasePriceRequestAction, CraftingFailedDueToBasePriceChangedAction>(
        &PlayersFlow::RefreshBasePrices);
    Register(&PlayersFlow::TrackIntensiveTraining);
    Register<PlayersUpdatedAction>(&PlayersFlow::IndexCards);
    Register<HandlePlayersIntensiveTrainingAction>(&PlayersFlow::CheckIntensiveTraining);
    Register<PlayerTeamPackOpenSuccessfulAction, PlayerPackOpenSuccessfulAction>(&PlayersFlow::LoadPicturedClubs);
    // At sign-in the account's records wait for their rung, and their cards' rows are read meanwhile.
    ConnectToResource(
        Server::ResourceEnums::Players, [this] { return Players().ServerPlayers; }, &ReadForCards,
        [this](ServerPlayerList players, std::optional<CardReading> ahead) {
            return Expand(std::move(players), std::move(ahead));
        });
}

void PlayersFlow::InitializeRuntimeState() {
    // Each session follows its own cards afresh, so a report that failed before a logout goes again rather than never.
    _trainingTracker = MakeRef<IntensiveTrainingTracker>();
}

void PlayersFlow::InitializeRuntimeBehaviour() {
    // Drives `CheckIntensiveTraining`, so the end of a training is noticed within about a second.
    Interval(1_s, [] { return HandlePlayersIntensiveTrainingAction{}; });
}

// Makes the update for a new list of records from the cards that the state holds, and starts over
// when that list of cards was replaced during the work. Otherwise the update would bring back
// cards that have been superseded.
Task<PlayersUpdatedAction> PlayersFlow::Expand(ServerPlayerList players, std::optional<CardReading> ahead) {
    // Taken once at the start, so that it stands for the session that asked. It is tested after
    // each wait, before the state is read again or a result is given out.
    const CancellationToken signedIn = FlowCancellationToken();
    const auto lock = co_await _expandingLock.AsyncGetLock(signedIn);
    while (true) {
        // Holding this reference keeps the old list alive, so no newer list can have its address
        // and pass for it in the comparison at the end.
        const Ref<const PlayerList> cards = Players().ExpandedPlayers.Get();
        // `players` is copied because another round may need it. What was read ahead serves the
        // first round only: the exchange leaves nothing behind, and a later round reads afresh.
        PlayerPatch patch = co_await PatchPlayers(players, Players().ServerPlayers, cards, std::exchange(ahead, {}));
        signedIn.ThrowIfCancellationRequested();
        PlayersUpdatedAction update =
            co_await SplitOnWorker({std::move(patch.Records), std::move(patch.Cards), std::move(patch.MissingSpids)});
        signedIn.ThrowIfCancellationRequested();
        // The week's form may have built some of the kept cards again meanwhile.
        if (Players().ExpandedPlayers.Get() == cards)
            co_return update;
    }
}

Task<AnyAction> PlayersFlow::OnLivePerformanceTableReady(LivePerformanceTableReadyAction action) {
    if (!action.IsReady)
        co_return {};
    // The table can be ready before the first cards are, and without cards there would be nothing
    // to compare the forms with.
    co_await WaitUntil([this] { return !Players().Cards().empty(); }, FlowCancellationToken());

    // If the server changes the cards meanwhile, this result would bring the old ones back.
    std::optional<PlayersUpdatedAction> update;
    // If the records were list A when the update was made and are list B now, the two differ and
    // the form is applied again, to the cards of B. The loop also ends when no card is stale, and
    // then no update goes out.
    do {
        update = co_await ApplyWeeklyForm();
    } while (update && update->ServerPlayers != Players().ServerPlayers);
    co_return update ? AnyAction(std::move(*update)) : AnyAction();
}

// Builds again only the cards whose form has changed and gives the whole list with those replaced,
// or nothing when every card agrees with the table. The lock keeps `Expand` from working on the
// same cards meanwhile.
Task<std::optional<PlayersUpdatedAction>> PlayersFlow::ApplyWeeklyForm() {
    const CancellationToken signedIn = FlowCancellationToken();
    const auto lock = co_await _expandingLock.AsyncGetLock(signedIn);
    Rows<SQLite::PlayerLp> forms = co_await _playersSqlApi->ReadWeeklyForms();
    signedIn.ThrowIfCancellationRequested();

    // The list of cards is never changed, and a card's row and record are replaced, never written in place: a worker
    // compares the forms over the state's list, which stays the state's under the lock until this update, and lets go
    // of the rows there.
    const Ref<const PlayerList> cards = Players().ExpandedPlayers.Get();
    ServerPlayerList stale = co_await OverCards(cards->size(), [forms = std::move(forms), cards]() mutable {
        ServerPlayerList found = WithStaleForm(forms, *cards);
        forms = {};
        return found;
    });
    signedIn.ThrowIfCancellationRequested();
    if (stale.empty())
        co_return std::nullopt;

    const PlayersState& state = Players();
    // The records are noted before the cards are built, so that `OnLivePerformanceTableReady` can
    // tell whether the server's list was replaced during the building. The cards are filled in
    // further down.
    PlayersUpdatedAction update{.ServerPlayers = state.ServerPlayers, .MissingPlayers = state.PlayersMissingFromDB};
    const PlayerExpansion fresh = co_await ExpandPlayers(std::move(stale));
    signedIn.ThrowIfCancellationRequested();
    // The lambda shares the old list and has its own copy of the new cards, so it can run on a
    // worker without touching the flow or the state.
    update.ExpandedPlayers =
        co_await OverCards(cards->size(), [cards, built = fresh.Cards] { return WithCardsBuiltAgain(*cards, built); });
    co_return co_await SplitOnWorker(std::move(update));
}

Task<UpdatedPlayerBasePriceAction> PlayersFlow::RefreshBasePrices() {
    // Each pair of spid and grade is asked for once. Two cards of spid 100 at grade 3 and one at
    // grade 5 make two questions, (100, 3) and (100, 5); a card below grade 1 makes none.
    std::set<std::pair<std::int64_t, std::int64_t>> asked;
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> grades;
    for (const auto& player : Players().ServerPlayers) {
        if (player->Grade >= 1 && asked.emplace(player->Spid, player->Grade).second) {
            // Both lists grow together, so that the same index in each belongs to one question.
            spids.push_back(player->Spid);
            grades.push_back(player->Grade);
        }
    }
    const auto prices = co_await _transferApi->GetBasePriceSummaries(spids, grades, false);
    // Without an answer the action still goes out, with an empty list of prices.
    co_return prices ? UpdatedPlayerBasePriceAction{*prices} : UpdatedPlayerBasePriceAction{};
}

Task<AnyAction> PlayersFlow::LoadPicturedClubs(std::vector<std::int64_t> spids) {
    // Numbers the requests, so that only the latest one may deliver its result.
    const int request = ++_picturedClubRequests;
    const CancellationToken signedIn = FlowCancellationToken();

    PlayerList cards;
    for (const auto spid : spids) {
        // The cards of a pack just opened may reach the state with a later update, so each spid is
        // waited for. The wait ends with the card's arrival or with the session.
        co_await WaitUntil([=, this] { return static_cast<bool>(FindBySpid(Players().Cards(), spid)); }, signedIn);
        cards.push_back(FindBySpid(Players().Cards(), spid));
    }

    std::vector<PicturedClub> clubs;
    std::vector<Task<SQLite::PlayerClubHistory>> lookups;
    // `clubs` and `lookups` are filled in step. For cards A and B the order is A's action shot,
    // B's action shot, A's portrait, B's portrait, and the histories come back in that same order.
    for (const bool isActionShot : {true, false}) {
        for (const auto& card : cards) {
            clubs.push_back({isActionShot, card->SpId()});
            lookups.push_back(GetPicturedClub(*card, isActionShot));
        }
    }
    const auto histories = co_await WithCancellation(WhenAll(std::move(lookups)), signedIn);
    // When request 1 finishes after request 2 has begun, 1 is not 2 and its clubs are dropped, so
    // an older pack cannot replace the newer one's result.
    if (request != _picturedClubRequests)
        co_return {};

    for (std::size_t index = 0; index < clubs.size(); ++index)
        clubs[index].History = histories[index];
    co_return PlayerClubHistoriesRetrieved{std::move(clubs)};
}

void PlayersFlow::TrackIntensiveTraining(const PlayersUpdatedAction& action) {
    PlayerList inTraining;
    std::ranges::copy_if(action.ExpandedPlayers, std::back_inserter(inTraining), [](const auto& player) {
        return PlayersHandler::IsIntensiveTrainingInProgress(*player->ServerPlayer);
    });
    // The duration is looked up only when some card is in training, so an update without one does
    // not depend on `ClubHouseInfo`. The tracker is called with the empty list too, and so hears
    // that none is left.
    const auto seconds =
        inTraining.empty() ? 0 : GetState<StaticDataState>().ClubHouseInfo->IntensiveTrainingTime->Value;
    _trainingTracker->Track(inTraining, TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

// The worker has its own reference to the list, which therefore outlives an update that replaces
// it in the state. Nobody waits for the result.
void PlayersFlow::IndexCards() {
    // A season's cards take milliseconds to index, and as long to let go of the index of the list before: the first
    // screen that shows a salary did both in one of its frames.
    RunOnWorker([cards = Players().ExpandedPlayers.Get()] { CardIndex::Of(cards); }).Forget();
}

void PlayersFlow::CheckIntensiveTraining() {
    // Runs every second, so the date is not even asked for while nothing is tracked.
    if (!_trainingTracker->IsEmpty())
        _trainingTracker->ReportFinished(GetStore<SyncTimeState::Store>().SynchronizedDate());
}

Task<AnyAction> PlayersFlow::OnRegisterRequested(RegisterPlayerRequestedAction action) {
    const auto limit = GetStore<StaticDataState::Store>().GetRegisteredMaxPlayers();
    const std::string cardId = action.Player->ServerPlayerId();
    // A second tap while the first request is under way ends here, with neither a request nor a
    // notice.
    if (_cardsMoving.contains(cardId))
        co_return std::nullopt;
    // With a limit of 40, a card is sent when 39 are registered; at 40 the server is not asked and
    // the failure is shown at once.
    if (std::ssize(PlayersHandler::GetRegisteredPlayers(Players().Cards())) < limit) {
        _cardsMoving.insert(cardId);
        // Lets the card go on every way out, a cancellation or an exception included. Otherwise
        // later requests for it would be dropped as repeats.
        const ScopeExit moved([this, cardId] { _cardsMoving.erase(cardId); });
        const auto result = co_await WithLoadingOverlay(_playerApi->RegisterPlayer(cardId));
        // The second test is awaited only when the call did not succeed, and then decides whether
        // the move took place regardless.
        if (result.IsSuccess || co_await IsMovedAfterAll(result, cardId, PlayerStates::Registered)) {
            _notifications->ShowNotification(Localize("$M_GROUPMGT_REGIST_SUCCESS", {action.Player->Name}), true);
            co_return RegisterPlayerSucceededAction{};
        }
    }
    _notifications->ShowNotification(Localize("$M_GROUPMGT_REGIST_FAIL"), false);
    co_return RegisterPlayerFailedAction{};
}

// Checks and asks the user, but changes nothing on the server: that is left to
// `OnUnregisterConfirmed`, which the confirmed action starts. A full reserve or an unknown squad
// fails, and a card in training or a refused warning cancels.
Task<AnyAction> PlayersFlow::OnUnregisterRequested(UnregisterPlayerRequestedAction action) {
    const auto limit = GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
    if (std::ssize(PlayersHandler::GetReservePlayers(Players().Cards())) >= limit || action.CurrentSquadId.empty())
        co_return UnregisterPlayerFailedAction{};

    if (PlayersHandler::IsIntensiveTrainingInProgress(*action.Player->ServerPlayer)) {
        co_await OpenPopup(
            Unregistering::Notice("$M_CLUBHOUSE_INTENSIVE_TRAINING_POPUP02", Unregistering::InTrainingMessage));
        co_return UnregisterPlayerCancelledAction{};
    }

    const auto warning = Unregistering::OtherTeamWarning(Registry(), *action.Player);
    // Without a warning the request counts as confirmed and no popup opens.
    if (warning && !(co_await OpenPopup(*warning)).IsConfirmed())
        co_return UnregisterPlayerCancelledAction{};
    co_return UnregisterPlayerConfirmedAction{action.Player, action.CurrentSquadId};
}

Task<AnyAction> PlayersFlow::OnUnregisterConfirmed(UnregisterPlayerConfirmedAction action) {
    const std::string cardId = action.Player->ServerPlayerId();
    // The insertion is also the test: it reports false when the card is already being moved. The
    // guard below is made only after it succeeds, so a dropped repeat cannot release the first
    // request's entry.
    if (!_cardsMoving.insert(cardId).second)
        co_return std::nullopt;
    const ScopeExit moved([this, cardId] { _cardsMoving.erase(cardId); });
    // A card in no squad is first taken out directly. One that is in a squad needs others in its
    // places, so it goes straight to `ReplaceInSquads`, as does a card whose direct removal the
    // server refused.
    if (action.Player->Squads().empty()) {
        const auto result = co_await WithLoadingOverlay(_playerApi->UnregisterPlayer(cardId));
        if (result.IsSuccess || co_await IsMovedAfterAll(result, cardId, PlayerStates::Reserve)) {
            _notifications->ShowNotification(Localize(UnregisteredMessage, {action.Player->Name}), true);
            co_return UnregisterPlayerSucceededAction{};
        }
        // Only a refusal goes on to the replacement: after a lost answer that would be a second change for one tap.
        if (result.Error && result.Error->MayHaveBeenCarriedOut())
            co_return UnregisterPlayerFailedAction{};
    }
    // Awaited here rather than started and left, so the card stays marked as moving until the
    // replacement has ended.
    co_return co_await ReplaceInSquads(action.Player, action.CurrentSquadId);
}

// Settles a call whose answer was lost. A plain refusal is false without waiting; otherwise the
// cards in the state are watched until this one shows the wanted state or the attempt to find out
// ends.
Task<bool> PlayersFlow::IsMovedAfterAll(ApiResult<> result, std::string cardId, std::string state) {
    if (!result.Error || !result.Error->MayHaveBeenCarriedOut())
        co_return false;
    // The account's reloads bring every card with its state.
    co_return co_await FindOutWhetherCarriedOut(
        [this, cardId, state] {
            // Both the id and the state must match: the card is in the list before the move as
            // well, so its presence alone proves nothing.
            return std::ranges::any_of(Players().Cards(), [&](const Ref<PlayerExpanded>& card) {
                return card->ServerPlayerId() == cardId && card->ServerPlayer && card->ServerPlayer->State == state;
            });
        },
        FlowCancellationToken());
}

Task<AnyAction> PlayersFlow::ReplaceInSquads(Ref<PlayerExpanded> player, std::string currentSquadId) {
    // Without the squads there is no telling which places need filling, so it fails with an empty
    // reason before the server is asked.
    const auto squads = Unregistering::AllSquads(Registry());
    if (!squads)
        co_return UnregisterPlayerSwapFailedAction{};
    const auto replacements = PlayerSwapHandler::GetSquadToSwapPlayer(
        *player, nullptr, currentSquadId, *squads, PlayersHandler::GetRegisteredPlayers(Players().Cards()),
        Core::ServiceLocator::Get<PlayerOvrCalculator>());
    // No request is sent without replacements; the reason is then a message's key and not the
    // server's text.
    if (!replacements)
        co_return UnregisterPlayerSwapFailedAction{Unregistering::NoReplacementMessage};

    const std::string cardId = player->ServerPlayerId();
    const auto result =
        co_await WithLoadingOverlay(_teamApi->SwapOutRegisteredPlayer(currentSquadId, cardId, *replacements));
    if (!result.IsSuccess && !co_await IsMovedAfterAll(result, cardId, PlayerStates::Reserve)) {
        // The notice of a lost answer has told the user already.
        if (result.Error && result.Error->MayHaveBeenCarriedOut())
            co_return UnregisterPlayerFailedAction{};
        // Reached only by a refusal, whose reason the handler of this action shows in a popup.
        co_return UnregisterPlayerSwapFailedAction{result.GetErrorReason()};
    }
    _notifications->ShowNotification(Localize(UnregisteredMessage, {player->Name}), true);
    co_return UnregisterPlayerSwapSucceededAction{};
}

} // namespace VEXO::Game
