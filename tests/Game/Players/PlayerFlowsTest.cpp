/*
 * Plays the client's player flows against a sandbox server and checks what comes out: store state,
 * requests sent, popups and toasts. A test usually writes a card on the server with Give, loads it
 * with SignIn or ReloadAccount, then sends actions through Do or registry.Dispatch and reads the
 * result back through state and selectors. Extra stores and flows are registered before SignIn.
 * The fixtures for swaps, locks and live performance build on the shared player fixture, while the
 * rating formula tests stand apart on a bare engine with a writable database.
 */
#include "Core/Cdn/CdnProvider.h"
#include "Core/Database/DatabaseProvider.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/LivePerformance/LivePerformanceFlow.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerLock/PlayerLockFlow.h"
#include "Game/Store/PlayerRelease/PlayerReleaseFlow.h"
#include "Game/Store/PlayerRole/PlayerRoleFlow.h"
#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/Players/PlayersSelectors.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamSelectors.h"
#include "sandbox/Endpoints/Cards.h"
#include "tests/Support/ClubTest.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestDatabase.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace World = Sandbox::World;

// Passed to server.Refuse with a count, it turns away that many calls and then lets the route work
// again; without a count the refusal lasts until server.Heal.
const auto Refused = Sandbox::Refusal::BadRequest("NO");

class PlayerFlowTest : public Tests::ClubTest {
protected:
    /// Gives the account a card before the client has loaded it. By default it is a star who is in neither team.
    std::string Give(const char* state, const std::function<void(Server::Player&)>& arrange = {}, World::Id spid = 0) {
        // Filled in by the callback below, which captures it by reference, so the id is known only
        // once server.Run has returned.
        std::string id;
        server.Run([&](Sandbox::Backend& host) {
            // A spid of 0 stands for the star. The grade is fixed at 4, and the price tests rely
            // on it when they expect World::PriceOf(Star(), 4).
            const auto card = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                                    {.Spid = spid ? spid : Star().Spid, .Grade = 4, .State = state});
            // Runs after the grant, so whatever it sets, such as a base price or another spid,
            // replaces what the grant chose.
            if (arrange)
                arrange(*card);
            id = card->Id;
        });
        return id;
    }

    // Takes the first card in the range whose Position is set. The outer dereference follows the
    // pointer held in the list, so the reference returned is to the card itself and not to the
    // local list. The sandbox world must hold at least one such card.
    static const World::Card& Star() {
        const auto legends = World::CardsRated(90, 200, 101);
        return **std::ranges::find_if(legends, &World::Card::Position);
    }

    // Creates the training record on the first call only, so repeated calls for one card add stats
    // side by side. A second call for the same stat replaces its progress.
    static void Train(Server::Player& card, const char* stat, Server::IntensiveTrainingStat progress) {
        if (!card.IntensiveTraining)
            card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
        card.IntensiveTraining->Stat[stat] = RefOf(std::move(progress));
    }

    // Asks the selector afresh at every call, so it follows both saved changes and a switch of
    // game mode. It needs a signed-in account, since value() throws when there is no squad.
    Ref<TeamSquadData> Squad() { return TeamSelectors::SelectCurrentTeamSquadData(registry).Current().value(); }
    // Index into the squad on display at the moment of the call. After a swap or a replacement the
    // same index can give another card, so tests that follow one player keep his card or his id
    // instead.
    Ref<PlayerExpanded> Member(int index) { return Card(Squad()->PlayerIds().at(index)); }

    /// Closes the generic popup, and gives what it said.
    std::string AnswerMessage(InfoPopupAction action = InfoPopupAction::Confirmed) {
        // Copied before the answer closes the popup. The value is the message key, and the check
        // below makes sure that the key has a text.
        const std::string message = screens.OpenedPopup<GenericInfoPopupConfig>()->PopupDescription;
        EXPECT_NE(Localize(message), "");
        Answer<GenericInfoPopupConfig>({.Action = action});
        return message;
    }

    // Settling after the skip lets the work that came due finish before the test looks at its
    // effects.
    void Wait(TimeSpan span) {
        Skip(span);
        Settle();
    }
};

TEST_F(PlayerFlowTest, BuildsCardsThatRateAsTheServerThinks) {
    // A spid with no row in the database: the server lists the card, but the client can't build
    // it.
    Give("reserve", [](auto& card) { card.Spid = 999'999'999; });
    SignIn();

    const auto& state = StateOf<PlayersState>();
    EXPECT_THAT(state.PlayersMissingFromDB, ElementsAre(999'999'999));
    // One card fewer than the server's records. The loop compares both lists at the same index,
    // which holds only because the unknown card is the last record.
    ASSERT_THAT(Cards(), SizeIs(state.ServerPlayers.size() - 1));
    for (std::size_t index = 0; index < Cards().size(); ++index) {
        const PlayerExpanded& card = *Cards()[index];
        EXPECT_EQ(card.ServerPlayer, state.ServerPlayers[index]);
        EXPECT_NE(card.Name, "Missing name");
        // Compares two separate sources: the client's formulas applied to the database row, and
        // the overall that the sandbox world gives the card plus its boost.
        EXPECT_EQ(ServiceLocator::Get<PlayerOvrCalculator>().GetDisplayOvrForPlayer(card),
                  World::GetCard(card.SpId()).Overall + card.Ovrboost());
    }
    // The rows read for the cards are kept beside them, each once.
    std::vector<std::int64_t> rowSpids;
    for (const auto& row : state.DatabasePlayers)
        rowSpids.push_back(row->SpId);
    // Collects the spids in order of first appearance, so the comparison checks order as well as
    // uniqueness: cards with spids A, B, A must leave the rows A, B.
    std::vector<std::int64_t> cardSpids;
    for (const auto& card : Cards())
        if (std::ranges::find(cardSpids, card->SpId()) == cardSpids.end())
            cardSpids.push_back(card->SpId());
    EXPECT_EQ(rowSpids, cardSpids);
    EXPECT_THAT(PlayersSelectors::SelectPlayersByStatus(registry, PlayerStatus::Field).Current().value(), SizeIs(11));

    const auto makeCard = [](std::int64_t spid) { return RefOf(Server::Player{.Spid = spid}); };
    // Spid 5 yields no dummy and doesn't spoil the batch: the star's is still built and is the
    // only key in the result.
    const auto dummies = Await(PlayerDummiesCreator::CreateExpandedDummyPlayers({5, Star().Spid}, makeCard));
    EXPECT_THAT(dummies.Keys(), ElementsAre(Star().Spid));

    // Without the database the cards' three queries all fail, and only the first failure is told.
    Core::ServiceLocator::Get<Core::Database::IDatabaseProvider>().CloseConnection();
    EXPECT_THROW(Await(PlayerDummiesCreator::CreateExpandedDummyPlayers({Star().Spid}, makeCard)),
                 InvalidOperationError);
}

TEST_F(PlayerFlowTest, RefreshesPricesInPlaceButNeverWithAFailedOne) {
    const std::string id = Give("registered", [](auto& card) { card.BasePrice = "7"; });
    SignIn();
    const auto card = Card(id);
    const BigInteger before = PlayersSelectors::SelectGroupTotalBp(registry).Current().value();

    // No count is given, so the route keeps refusing until Heal below. The card must keep its old
    // price of 7 and the failure must be logged.
    server.Refuse("POST /trade/baseprice", Refused);
    Do(UpdatePlayerBasePriceRequestAction{});
    EXPECT_EQ(card->BasePrice(), "7");
    EXPECT_GT(TakeLogs("Server API call failure"), 0);

    server.Heal();
    Do(UpdatePlayerBasePriceRequestAction{});
    // Only the given card's share of the total moves: its old price of 7 goes out and the
    // sandbox's price for the star at grade 4 comes in. Prices of the other registered cards have
    // to come back unchanged for this to hold.
    EXPECT_EQ(PlayersSelectors::SelectGroupTotalBp(registry).Current(), before - 7 + World::PriceOf(Star(), 4));
    // The card was taken before the refresh, so this checks that the new price reached the
    // existing object and that no new card took its place.
    EXPECT_EQ(Card(id), card);
}

TEST_F(PlayerFlowTest, TheCardsSummariesAreWorkedOutOnlyWhenTheCardsOrTheirPricesChange) {
    const std::string id = Give("registered", [](auto& card) { card.BasePrice = "7"; });
    SignIn();
    std::vector<std::size_t> registered;
    std::vector<BigInteger> values;
    const auto registeredSubscription = PlayersSelectors::SelectRegisteredPlayers(registry).Subscribe(
        [&](const ServerPlayerList& players) { registered.push_back(players.size()); });
    const auto valueSubscription = PlayersSelectors::SelectGroupTotalBp(registry).Subscribe(
        [&](const BigInteger& value) { values.push_back(value); });
    // Subscribing delivers the current value at once, so both lists start with one entry and later
    // counts include it.
    ASSERT_THAT(registered, SizeIs(1));
    ASSERT_THAT(values, SizeIs(1));

    // Another reducer of the same store.
    Do(BlacklistedPlayersReceivedAction{MakeRef<Server::BlockedPlayerInfo>()});
    EXPECT_THAT(registered, SizeIs(1));
    EXPECT_THAT(values, SizeIs(1));

    Do(UpdatePlayerBasePriceRequestAction{});
    EXPECT_THAT(values, ElementsAre(values.front(), values.front() - 7 + World::PriceOf(Star(), 4)));
    // The number of registered cards hasn't changed, yet the list is delivered again, because its
    // cards now carry other prices.
    EXPECT_THAT(registered, SizeIs(2));

    const auto& records = StateOf<PlayersState>().ServerPlayers;
    // A copy without the first record, made before the dispatch because records refers to the very
    // list that the action replaces.
    const ServerPlayerList fewer(records.begin() + 1, records.end());
    Do(PlayersUpdatedAction{.ServerPlayers = fewer});
    ASSERT_THAT(registered, SizeIs(3));
    EXPECT_EQ(registered.back(), PlayersHandler::GetRegisteredPlayers(fewer).size());
    EXPECT_THAT(values, SizeIs(3));
}

TEST_F(PlayerFlowTest, APackOpeningAsksForItsCardsPicturedClubsAndOnlyTheLatestIsAnswered) {
    ServiceLocator::Register(Core::Cdn::CdnProvider::Create(1, 0)).Initialize({});
    SignIn();
    const auto card = Member(3);
    // Two openings in quick succession: the first one's cards are not the club's yet when the second one's are.
    auto opened = MakeRef<Server::Player>();
    opened->Spid = Star().Spid;
    // Dispatched without settling, so this opening is still unanswered when the next one arrives.
    registry.Dispatch(PlayerPackOpenSuccessfulAction{.Players = {MakeRef<PlayerOpenedResult>(opened, 0)}});
    auto granted = MakeRef<Server::ItemUseResult_PlayerPack>();
    granted->Spid = card->SpId();
    Do(PlayerTeamPackOpenSuccessfulAction{{MakeRef<TeamPackPlayerOpenedResult>(granted, 0)}});
    // Grants the star, the very spid the first opening was waiting for. Once the account is
    // reloaded its card can be found, and the superseded opening must still add nothing to the two
    // entries below.
    Give("reserve");
    ReloadAccount();

    const auto& clubs = StateOf<PlayersState>().PlayerClubHistories;
    ASSERT_THAT(clubs, SizeIs(2));
    EXPECT_TRUE(clubs[0].IsActionShot);
    EXPECT_EQ(clubs[1].Spid, card->SpId());
    EXPECT_EQ(clubs[1].History.Clubteamid, card->ClubTeamId());
}

TEST_F(PlayerFlowTest, ReportsEachFinishedTrainingOnceAndRetriesAFailure) {
    constexpr auto Route = "POST /clubhouse/intensivetraining/complete";
    // With an hour per training, a start 59 minutes ago falls due one minute from now. Waiting 50
    // seconds is too early, and 15 more pass the mark.
    const DateTime start = server.Now() - 59_min;
    const std::string id = Give("registered", [&](auto& card) {
        // Curve has one training and vision has two, the second starting as the first ends. That
        // makes three completions to report in all.
        Train(card, "curve", {.Count = 1, .StartDateList = {start}});
        Train(card, "vision", {.Count = 2, .StartDateList = {start, start + 1_h}});
    });
    SignIn();
    Wait(50_s);
    EXPECT_THAT(server.Requests(Route), IsEmpty());

    server.Refuse(Route, Refused, 1);
    Wait(15_s);
    Wait(5_s);
    // Both trainings fell due together and made one request each. The single refusal hit curve,
    // which stays at 0, while vision moves to 1. The further 5 seconds brought no third request.
    EXPECT_THAT(server.Requests(Route), SizeIs(2));
    EXPECT_THAT(Card(id)->IntensiveTraining->Values(), ElementsAre(0, 1));

    Wait(1_h);
    Wait(1_h);
    // Curve's retry and vision's second training make four requests: three completions and the one
    // refused. The second hour adds none, so nothing is reported twice.
    EXPECT_THAT(server.Requests(Route), SizeIs(4));
    EXPECT_THAT(Card(id)->IntensiveTraining->Values(), ElementsAre(1, 2));
}

TEST_F(PlayerFlowTest, RegistersAndUnregisters) {
    const std::string id = Give("reserve");
    const std::string trainee = Give("registered", [&](auto& card) { Train(card, "curve", {.Count = 1}); });
    SignIn();
    const std::string name = Card(id)->Name;

    server.Refuse("PUT /players/registry/{id}", Refused, 1);
    Do(RegisterPlayerRequestedAction{Card(id)});
    EXPECT_TRUE(Card(id)->IsReserve());
    Do(RegisterPlayerRequestedAction{Card(id)});
    EXPECT_TRUE(Card(id)->IsRegistered());
    // The store's split follows the new cards.
    const auto listed = [&](const Ref<const PlayerList>& cards) {
        return std::ranges::count(*cards, id, &PlayerExpanded::ServerPlayerId);
    };
    EXPECT_EQ(listed(StateOf<PlayersState>().RegisteredCards), 1);
    EXPECT_EQ(listed(StateOf<PlayersState>().ReserveCards), 0);
    Do(UnregisterPlayerRequestedAction{Card(id), ""});
    Do(UnregisterPlayerRequestedAction{Card(id), Squad()->Id()});
    EXPECT_TRUE(Card(id)->IsReserve());
    EXPECT_EQ(listed(StateOf<PlayersState>().RegisteredCards), 0);
    EXPECT_EQ(listed(StateOf<PlayersState>().ReserveCards), 1);
    // Four attempts leave four toasts in the order they were sent, a failure and then a success
    // for each direction.
    EXPECT_THAT(toasts,
                ElementsAre(Toast{"The player couldn't be registered."}, Toast{name + " has been registered.", true},
                            Toast{"The player couldn't be unregistered."},
                            Toast{name + " has been unregistered.", true}));

    // Training still under way blocks the move: the popup only informs, and the card stays
    // registered even though the answer is a confirmation.
    Do(UnregisterPlayerRequestedAction{Card(trainee), Squad()->Id()});
    EXPECT_EQ(AnswerMessage(), "$M_CLUBHOUSE_INTENSIVE_TRAINING_POPUP01");
    EXPECT_TRUE(Card(trainee)->IsRegistered());
}

TEST_F(PlayerFlowTest, UnregisteringAStarterOfTheOtherTeamAsksAndReplacesHimEverywhere) {
    SignIn();
    // The id is taken before the game mode changes, because Member reads the squad on display and
    // afterwards that is the other team's.
    const std::string starter = Member(5)->ServerPlayerId();
    Do(GameModeChangedAction{{GameMode::ClubTeam}});

    Do(UnregisterPlayerRequestedAction{Card(starter), Squad()->Id()});
    EXPECT_EQ(AnswerMessage(InfoPopupAction::Canceled), "$GROUPPLAYERMGT_PLAYERMOVE_POPUP_MSG_FANTASY");
    EXPECT_TRUE(Card(starter)->IsRegistered());

    // Asks the same question again after the cancelled try. Confirmed this time, the card leaves
    // every squad it was in, not just the one on display.
    Do(UnregisterPlayerRequestedAction{Card(starter), Squad()->Id()});
    AnswerMessage();
    EXPECT_TRUE(Card(starter)->IsReserve());
    EXPECT_THAT(Card(starter)->Squads(), IsEmpty());

    // For the squad on display the client names nobody, and the server chooses.
    const auto own = Member(0);
    Do(UnregisterPlayerRequestedAction{own, Squad()->Id()});
    EXPECT_NE(Member(0)->Id, own->Id);
    EXPECT_TRUE(Member(0)->IsGoalKeeper());
}

class PlayerSwapTest : public PlayerFlowTest {
protected:
    PlayerSwapTest() {
        registry.RegisterStores<PlayerSwapState>();
        registry.RegisterFlows<PlayerSwapFlow, PlayerRoleFlow>();
    }

    // Selects the first card and then requests the swap, with team, squad and registered cards
    // read at the time of the call, so a second swap works on what the first one saved.
    void Swap(const Ref<PlayerExpanded>& first, const Ref<PlayerExpanded>& second) {
        registry.Dispatch(FirstPlayerToSwapSelectedAction{first});
        Do(PlayerSwapRequestedAction{first, second, TeamSelectors::SelectCurrentTeam(registry).Current().value(),
                                     Squad(),
                                     PlayersSelectors::SelectExpandedRegisteredPlayers(registry).Current().value()});
    }

    // The place belongs to the squad and not to the card, so a card held from before a swap still
    // gives its new place here.
    PlayerPosition PlaceOf(const Ref<PlayerExpanded>& card) {
        return PlayerPositionHandler::GetPlayerPositionInSquad(*card, Squad());
    }

    const PlayerSwapState& State() const { return StateOf<PlayerSwapState>(); }
};

TEST_F(PlayerSwapTest, ASwapInsideTheSquadShowsSuccessOnlyOnceItIsSaved) {
    SignIn();
    const auto starter = Member(5), substitute = Member(14);
    const auto slot = PlaceOf(starter);

    // Loses one save. Until the server has answered, the squad must not look changed, so the
    // starter keeps his slot and neither the success flag nor the selection remains.
    server.Drop("POST /teamsquadlist/{tid}/{squad}", 1);
    Swap(starter, substitute);
    EXPECT_FALSE(State().IsSwapSuccessful || State().PlayerToSwap);
    EXPECT_EQ(PlaceOf(starter), slot);
    EXPECT_THAT(apiErrors, SizeIs(1));

    Swap(starter, substitute);
    EXPECT_TRUE(State().IsSwapSuccessful);
    EXPECT_EQ(PlaceOf(substitute), slot);
    EXPECT_EQ(PlaceOf(starter), PlayerPosition::SUB);
}

TEST_F(PlayerSwapTest, AReserveCardTakesAStartersPlaceButNotTwice) {
    // Both are the same star with the same grade but different ids, so once one is in the squad
    // the other counts as a duplicate player.
    const std::string joining = Give("reserve"), twin = Give("reserve");
    SignIn();
    const auto leaving = Member(9);
    const auto slot = PlaceOf(leaving);

    Swap(Card(joining), leaving);
    EXPECT_TRUE(State().IsSwapSuccessful);
    EXPECT_EQ(PlaceOf(Card(joining)), slot);
    EXPECT_TRUE(Card(joining)->IsRegistered());
    EXPECT_TRUE(Card(leaving->ServerPlayerId())->IsReserve());

    Swap(Member(4), Card(twin));
    EXPECT_EQ(AnswerMessage(), "$PLAYERLIST_CHANGEPLAYER_FAIL_POPUP_INFO_DUPLICATIONPLAYER");
    // The refused swap keeps its first card selected, and that starter is still at index 4.
    EXPECT_EQ(State().PlayerToSwap, Member(4));
}

TEST_F(PlayerSwapTest, SavesANewRoleHolder) {
    SignIn();
    PlayerOvrs ovrs;
    OrderedMap<std::string, AttributeValues> attributes;
    for (const auto& card : Cards()) {
        // Uses the card's Id as its rating, so that the number found in the saved request at the
        // end tells whose rating was sent.
        ovrs[card->ServerPlayerId()] = static_cast<int>(card->Id);
        attributes[card->ServerPlayerId()] = ServiceLocator::Get<PlayerOvrCalculator>().GetFinalAttributeValues(*card);
    }
    auto roles = PlayerRoleHandler::GetPlayerRoleToDataMap(*Squad(), Cards(), ovrs, attributes);
    ASSERT_THAT(roles, SizeIs(7));
    // Joining the two texts equals the role's text alone only when the parameter's label has none,
    // so this finds labels without a translation.
    for (const auto& role : roles.Values()) {
        for (const auto& parameter : role.Parameters)
            EXPECT_NE(Localize(role.RoleKey) + Localize(parameter.LabelKey), Localize(role.RoleKey));
    }

    auto kickers = Squad()->Kickers();
    const auto keeper = Member(0);
    // Kicker index 4 is where the PenaltyKick role is saved. The whole list is compared
    // afterwards, so the other kickers must come back untouched.
    kickers.at(4) = keeper->ServerPlayerId();
    roles.at("PenaltyKick").Player = roles.at("Captain").Player = keeper;
    Do(PlayerRoleSelectedAction{ovrs, roles, Squad()->Index, Squad()->Tid()});

    EXPECT_EQ(Squad()->Kickers(), kickers);
    EXPECT_EQ(Squad()->Captain(), keeper->ServerPlayerId());
    const Json body = Json::Parse(server.Requests("PUT /teamsquadlist/{tid}/{squad}/role").at(0).Body);
    EXPECT_EQ(body["logdata"]["caption"]["ovr"].AsInt64(), keeper->Id);
}

TEST_F(PlayerFlowTest, ReleaseResetsTrainingOnlyAfterBothQuestions) {
    registry.RegisterStores<PlayerReleasePopupState>();
    registry.RegisterFlows<PlayerReleaseFlow>();
    const std::string cheap = Give("reserve", [](auto& card) { card.BasePrice = "1"; });
    const std::string trained = Give("reserve", [](auto& card) {
        // Twenty-one digits, more than a 64-bit integer can hold, so the popup's sums have to work
        // with big numbers.
        card.BasePrice = "999999999999999999999";
        Train(card, "curve", {.Boost = 2});
    });
    SignIn();
    const auto& state = StateOf<PlayerReleasePopupState>();

    Do(PlayerScrollItemReleaseButtonClickedAction{Card(cheap)});
    EXPECT_THAT(screens.Requests, ElementsAre("PlayerReleasePopup"));
    Do(PlayerReleasePopupOpenedAction{cheap});
    Do(PlayerReleaseConfirmationToggleValueChangedAction{true});

    // The first question is confirmed in both rounds and only the second answer differs. With
    // false the training stays, the card isn't selected and the confirm button remains enabled.
    // With true the training is reset, the card joins the selection, and the button is disabled
    // again.
    for (const bool isSure : {false, true}) {
        Do(PlayerReleasePopupPlayerItemClickedAction{Card(trained)});
        Answer<ClubHouseSaleTrainedPlayerPopupConfig>({.Confirm = true});
        Answer<PlayerReleaseConfirmationPopupConfig>({.Confirmed = isSure});
        EXPECT_EQ(Card(trained)->IntensiveTraining->empty(), isSure);
        EXPECT_EQ(state.PlayerIdsSelectedForRelease.contains(trained), isSure);
        EXPECT_NE(state.ConfirmPlayerReleaseEnabled, isSure);
    }

    // Dispatched without settling, so the popup closes while the release is still running. Both
    // cards must be gone all the same.
    registry.Dispatch(PlayersReleaseConfirmedAction{});
    Do(PlayersReleasePopupClosedAction{});
    EXPECT_FALSE(Card(cheap) || Card(trained));

    // The server keeps a card that is in a squad.
    Do(PlayerReleasePopupOpenedAction{Member(1)->ServerPlayerId()});
    Do(PlayersReleaseConfirmedAction{});
    EXPECT_THAT(apiErrors, SizeIs(1));
    // Just one toast, for the first release: the refused one shows up as an API error and not as a
    // success.
    EXPECT_THAT(toasts, ElementsAre(Toast{"Players released: 2", true}));
}

class PlayerLockTest : public PlayerFlowTest {
protected:
    using Info = PlayerLockInfoPopupType;

    // Stores and flows come before SignIn. The card doesn't have to be granted here, because the
    // id member below is initialized before this body runs.
    PlayerLockTest() {
        registry.RegisterStores<PlayerLock::PlayerLockState>();
        registry.RegisterFlows<PlayerLockFlow, PlayersUnlockNotificationsFlow>();
        SignIn();
    }

    const PlayerLock::PlayerLockState& State() const { return StateOf<PlayerLock::PlayerLockState>(); }

    /// Closes the info popup, and gives what it said. No PIN may outlive a dialogue.
    Info ReadInfo() {
        Answer<PlayerLockInfoPopupConfig>();
        EXPECT_EQ(State().CachedOldPassword + State().CachedNewPassword, "");
        return State().PlayerLockInfoConfig.value().PopupType;
    }

    // Begins the dialogue for the test's card and opens the certification popup by hand. ReadInfo
    // answers only the info popup, so the certification popup stays open for the PIN that follows.
    // The result tells which state the card and the account are in.
    Info Start() {
        Do(InitiatePlayerLockFlowAction{Card(id)});
        screens.OpenPopup(PlayerLockCertificationPopupConfig{}).Forget();
        return ReadInfo();
    }

    void TypeNewPin(const char* first, const char* second) {
        Do(SetNewLockPasswordAction{first});
        Do(RecheckNewLockPasswordAction{second});
    }

    // Needs an account without a PIN, which is what NoPass checks. Afterwards the card is locked
    // with 1234.
    void LockWithFirstPin() {
        EXPECT_EQ(Start(), Info::NoPass);
        TypeNewPin("1234", "1234");
        EXPECT_EQ(ReadInfo(), Info::LockCreateSuccessInfo);
    }

    // Member initializers run after the base fixture is ready and before the constructor's body,
    // so the server has the card when the body signs in.
    const std::string id = Give("reserve");
};

TEST_F(PlayerLockTest, CreatesAPinLocksAndUnlocksAfterTheWait) {
    Start();
    // The two entries differ, so the flow stops on the client and sends no password. The account
    // still has no PIN, which is why LockWithFirstPin can follow.
    TypeNewPin("1234", "1243");
    EXPECT_EQ(ReadInfo(), Info::LockPasswordRecheckFailureInfo);
    EXPECT_THAT(server.Requests("POST /player/lock/password"), IsEmpty());
    LockWithFirstPin();

    EXPECT_EQ(Start(), Info::Unlock);
    // A wrong PIN raises the failure count and leaves the popup open for another try; the right
    // one closes it and starts the wait.
    Do(ConfirmContextualCommandAction{"0000"});
    EXPECT_EQ(State().PlayerLockPasswordStatus->FailedCount, 1);
    EXPECT_TRUE(screens.OpenedPopup<PlayerLockCertificationPopupConfig>());
    Do(ConfirmContextualCommandAction{"1234"});
    EXPECT_FALSE(screens.IsAnyPopupOpened());

    // Confirming while the card waits locks it again, and that wait's toast never comes.
    EXPECT_EQ(Start(), Info::UnlockWaiting);
    Do(ConfirmContextualCommandAction{"1234"});
    Wait(1_h);
    EXPECT_THAT(toasts, IsEmpty());

    EXPECT_EQ(Start(), Info::Unlock);
    Do(ConfirmContextualCommandAction{"1234"});
    // Reloads during the wait: the toast must still come afterwards, and only once.
    ReloadAccount();
    Wait(1_h);
    EXPECT_THAT(toasts, ElementsAre(Toast{Card(id)->Name + " is now unlocked.", true}));
    EXPECT_EQ(Start(), Info::Lock);
}

TEST_F(PlayerLockTest, ResetsThePinAndIsBlockedByWrongOnes) {
    LockWithFirstPin();
    Start();
    Do(VerifyResetLockPasswordAccessAction{"1234"});
    TypeNewPin("9999", "9999");
    EXPECT_EQ(ReadInfo(), Info::LockCreateSuccessInfo);

    Start();
    // After the reset 1234 is the wrong PIN, so five tries with it use up the attempts. The block
    // outlasts the dialogue, as the next Start shows.
    for (int attempt = 0; attempt < 5; ++attempt)
        Do(ConfirmContextualCommandAction{"1234"});
    EXPECT_EQ(ReadInfo(), Info::BlockedInfo);
    EXPECT_EQ(Start(), Info::BlockedInfo);
}

TEST_F(PlayerLockTest, ANewPinIsNoSuccessUnlessTheLockCallAcceptedIt) {
    Start();
    server.Refuse("POST /player/lock/password", Refused, 1);
    TypeNewPin("1234", "1234");
    EXPECT_EQ(AnswerMessage(), "$M_SEVER_ERROR_MESSAGE_2");
    EXPECT_EQ(State().CachedNewPassword, "");

    // Now the password is accepted, but the lock call that follows answers that it wasn't
    // verified. The flow must report that answer and not the success of the first call.
    server.AddRoutes([](Sandbox::Routes& routes) {
        routes.Put("/player/lock", [](Sandbox::Call& call) {
            call.Send(Server::ResourceEnums::PlayerLockPasswordStatus, Json{{"verified", false}, {"status", 2}});
        });
    });
    Start();
    TypeNewPin("1234", "1234");
    EXPECT_EQ(ReadInfo(), Info::BlockedInfo);
}

class LivePerformanceTest : public PlayerFlowTest {
protected:
    static constexpr auto VersionRoute = "GET /liveperformance/version";
    static constexpr auto TableRoute = "GET /static/LIVE_PERFORMANCE/{table}";

    LivePerformanceTest() {
        registry.RegisterFlows<LivePerformanceFlow>();
        const auto& database = ServiceLocator::Get<Core::Database::IDatabaseProvider>();
        // Waits for the clone before signing in, so that it is in place when the first cards are
        // built. Tests below write weekly form into it through UpdateDB.
        Await(ServiceLocator::Get<PlayersSqlApi>().CloneDB(database.InMemoryDBPath()));
        SignIn();
    }

    // Declared before id, whose initializer uses it: members are initialized in the order they are
    // declared.
    const World::Id spid = World::CardsRated(85, 200, World::CurrentSeasonClassId).at(0)->Spid;
    const std::string id = Give("reserve", {}, spid);
    const LivePerformanceState& state = StateOf<LivePerformanceState>();
};

TEST_F(LivePerformanceTest, AppliesTheWeekAndPutsOffTheNextOneUntilTheMatchIsOver) {
    EXPECT_FALSE(Card(id)->DatabasePlayer->CurrWeekLp);
    // A copy, since the rebuild replaces the list in the store and the loop below needs the old
    // cards to compare with.
    const PlayerList before = StateOf<PlayersState>().Cards();
    Do(ServerDataLoadingRequestedAction{});
    EXPECT_TRUE(state.IsLpTableReady);
    EXPECT_EQ(Card(id)->DatabasePlayer->CurrWeekLp, state.LpStaticData->at(std::to_string(spid)).at(0));
    EXPECT_EQ(Card(id)->DatabasePlayer->LpWeekDiff, state.GetLivePerformanceDiff(spid));
    // Only the cards that the week changes are built again, each in its place.
    const PlayerList& after = StateOf<PlayersState>().Cards();
    ASSERT_EQ(after.size(), before.size());
    int rebuilt = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
        EXPECT_EQ(after[index]->ServerPlayer, before[index]->ServerPlayer);
        const auto form = state.LpStaticData->find(std::to_string(after[index]->SpId()));
        // A card counts as changed if either of its two values is non-zero: 3 and 1 would rebuild
        // it, while 0 and 0 or no entry leaves the same object in place.
        const bool formed = form != state.LpStaticData->end() && (form->second.at(0) != 0 || form->second.at(1) != 0);
        EXPECT_EQ(after[index] != before[index], formed) << after[index]->SpId();
        rebuilt += formed;
    }
    // Without at least one rebuilt card the loop would only have shown that nothing happened.
    EXPECT_GT(rebuilt, 0);

    const std::string firstWeek = state.LpData->CurrVer;
    // Holds updates back as during a match. A week passes and a check is asked for, but the
    // version request from the first load stays the only one until the relay server disconnects.
    Do(LivePerformanceLockUpdateAction{true});
    server.AdvanceClock(TimeSpan::FromDays(7));
    Do(CheckLpVersionAction{MakeRef<Server::CheckLPVersion>()});
    Wait(4_min);
    EXPECT_THAT(server.Requests(VersionRoute), SizeIs(1));

    Do(ManagerModeMatchRelayServerDisconnectedAction{});
    Wait(4_min);
    EXPECT_NE(state.LpData->CurrVer, firstWeek);
    EXPECT_THAT(server.Requests(TableRoute), SizeIs(2));
    EXPECT_TRUE(state.IsLpTableReady);
}

TEST_F(LivePerformanceTest, ARebuildNeverBringsBackCardsThatChangedMeanwhile) {
    Await(ServiceLocator::Get<PlayersSqlApi>().UpdateDB({{std::to_string(spid), {3, 1}}}));
    const ServerPlayerList onlyOne = {Card(id)->ServerPlayer};
    // Starts a rebuild without settling, then cuts the club to one card while it runs. The card
    // passed in was built before the new form, so ending with one record and a form of 3 shows
    // that the rebuild worked on the new list.
    registry.Dispatch(LivePerformanceTableReadyAction{true});
    Do(PlayersUpdatedAction{.ServerPlayers = onlyOne, .ExpandedPlayers = {Card(id)}});

    EXPECT_EQ(StateOf<PlayersState>().ServerPlayers, onlyOne);
    EXPECT_EQ(Card(id)->DatabasePlayer->CurrWeekLp, 3);
}

TEST_F(LivePerformanceTest, AWeekThatTakesACardsFormAwayBuildsItAgainWithout) {
    const auto& players = ServiceLocator::Get<PlayersSqlApi>();
    Await(players.UpdateDB({{std::to_string(spid), {3, 1}}}));
    Do(LivePerformanceTableReadyAction{true});
    ASSERT_EQ(Card(id)->DatabasePlayer->CurrWeekLp, 3);

    // Zeros alone wouldn't call for a rebuild, but this card was built with form and has to lose
    // it. The checks accept both zero and no value as no form.
    Await(players.UpdateDB({{std::to_string(spid), {0, 0}}}));
    Do(LivePerformanceTableReadyAction{true});
    EXPECT_EQ(Card(id)->DatabasePlayer->CurrWeekLp.value_or(0), 0);
    EXPECT_EQ(Card(id)->DatabasePlayer->LpWeekDiff.value_or(0), 0);
}

TEST_F(LivePerformanceTest, ALogoutWhileTheVersionIsAskedForAsksForNoTable) {
    bool signedOut = false;
    registry.Dispatcher().Register(this, typeid(LivePerformanceVersionClientAction),
                                   Core::Store::ActionDispatcher::Tier::Flow, [&](const void*) {
                                       // The exchange returns the old flag, so the registry is
                                       // reset on the first such action only. The flow resumes
                                       // after the reset and must stop before it asks for the
                                       // table.
                                       if (!std::exchange(signedOut, true))
                                           registry.Reset();
                                   });
    Do(ServerDataLoadingRequestedAction{});
    EXPECT_TRUE(signedOut);
    EXPECT_THAT(server.Requests(VersionRoute), SizeIs(1));
    EXPECT_THAT(server.Requests(TableRoute), IsEmpty());
}

TEST_F(PlayerFlowTest, APreviewReachesItsOwnCardAndNoOther) {
    registry.RegisterStores<PlayerTooltipState, PreviewPlayerInfoState, PlayerCompareState>();
    registry.RegisterFlows<PlayerCompareFlow>();
    SignIn();
    const auto& preview = StateOf<PreviewPlayerInfoState>();
    const auto& comparison = StateOf<PlayerCompareState>();
    // Confirms grade 9 in the tooltip for one member's card. Whether the preview changes depends
    // on that id being the card on show.
    const auto tryGradeNine = [&](int member) {
        Do(PlayerInfoTooltipPopupConfirmedAction{.ServerPlayerId = Member(member)->ServerPlayerId(), .Grade = 9});
    };

    Do(ShowPlayerInformationPopupAction{Member(1), {.SquadData = Squad()}});
    tryGradeNine(1);
    EXPECT_TRUE(preview.Overrides.Grade == 9 && preview.Overrides.SquadData);
    // Another card's information opens, so the grade and squad set for the first one must not
    // carry over.
    Do(PlayerInfoRequestedFromTransferOrderAction{Member(2)});
    EXPECT_FALSE(preview.Overrides.Grade || preview.Overrides.SquadData);

    Do(FirstPlayerToCompareSelectedAction{Member(1)});
    // Names Member(3) first, yet the comparison keeps Member(1), the card selected just before.
    // The grade therefore reaches the first side and leaves the second as it was.
    Do(PlayerCompareRequestedAction{Member(3), Member(2)});
    tryGradeNine(1);
    EXPECT_EQ(comparison.FirstPlayerDisplayData.Get()->Grade, 9);
    EXPECT_EQ(comparison.SecondPlayerDisplayData.Get(), PlayerCompareData(Member(2)));
    Do(PlayerCompareCompletedAction{});
    EXPECT_EQ(comparison.FirstPlayerDisplayData.Get(), PlayerCompareData(Member(1)));
    EXPECT_FALSE(screens.IsAnyPopupOpened());

    // The comparison must follow the account's reloaded cards: Member(1) is looked up again here,
    // after the reload.
    ReloadAccount();
    EXPECT_EQ(PlayerCompareSelectors::SelectFirstPlayerToCompare(registry).Current(), Member(1));
}

/// The rating formulas as the shipped database holds them, with rows of its own added.
class RatingFormulasTest : public Tests::EngineTest {
protected:
    RatingFormulasTest() {
        ServiceLocator::Emplace<PlayerOvrCalculator>();
        registry.RegisterStores<StaticDataState, PlayerOvrCalculationState>();
        registry.RegisterFlows<PlayerOvrCalculationFlow>();
        registry.Dispatch(ConstantsUpdatedAction{MakeRef<OrderedMap<std::string, std::int64_t>>()});
    }
    ~RatingFormulasTest() override { registry.UnregisterAll(); }

    // Gives a reference into the store, so a later load changes what it shows. A test that needs
    // the earlier formulas has to copy them.
    const PlayerOvrCalculationState& Load() {
        registry.Dispatch(StaticDataLoadingFinishedAction{});
        // Each frame waits for the database's answer.
        Step(5);
        return registry.GetState<PlayerOvrCalculationState>();
    }

    void Add(const char* rows) {
        Await(database.ExecuteAsync(std::string("INSERT INTO attributeprefpositionformula VALUES ") + rows));
    }

    Core::Database::IDatabaseProvider& database = Tests::OpenTestDatabase(Tests::DatabaseAccess::Writable);
    Core::Store::StoreRegistry& registry = ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(RatingFormulasTest, ARowThatIsIncompleteOrNamesNoAttributeIsLeftOutAndTheRestCount) {
    const OvrFormulas shipped = Load().PositionAttributeFormulas;
    ASSERT_EQ(shipped.size(), PlayerConstants::PitchPositionCount);
    ASSERT_FALSE(shipped.at(PlayerPosition::ST).contains(PlayerAttributeId::Curve));

    // Values are position, attribute and weight. The first three rows each lack one and are logged
    // as missing data; 34 and -1 name no attribute and are logged as not bound. These rows stay in
    // the table, so the second load logs the same counts again.
    Add("(25, 27, NULL), (25, NULL, 5), (NULL, 27, 5), (25, 34, 50), (25, -1, 50)");
    const auto loadLeavingOut = [&]() -> const PlayerOvrCalculationState& {
        const auto& state = Load();
        EXPECT_EQ(TakeLogs("there was missing data in SQLite database"), 3);
        EXPECT_EQ(TakeLogs("Attribute was not bound correctly"), 2);
        return state;
    };
    EXPECT_EQ(loadLeavingOut().PositionAttributeFormulas, shipped);
    EXPECT_EQ(ServiceLocator::Get<PlayerOvrCalculator>().GetFormulaForPosition(PlayerPosition::ST),
              shipped.at(PlayerPosition::ST));

    // One attribute weighed twice at a position: which weight is meant cannot be told, so the load fails and the
    // calculator keeps the formulas it had.
    Add("(25, 16, 1)");
    const auto& failed = loadLeavingOut();
    EXPECT_THAT(failed.FormulasFailure, testing::HasSubstr("twice"));
    EXPECT_EQ(ServiceLocator::Get<PlayerOvrCalculator>().GetFormulaForPosition(PlayerPosition::ST),
              shipped.at(PlayerPosition::ST));
}

} // namespace
} // namespace VEXO::Game
