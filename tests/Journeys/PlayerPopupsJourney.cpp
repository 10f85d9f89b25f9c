/*
 * Drives the popups around a single player card: its information with previews and price graphs,
 * the comparison of two cards, the PIN lock, and the release list. Tests seed cards on the sandbox
 * server before signing in, open a popup from the squad or by a dispatched action, and compare
 * what it shows with the client's calculators, stores and static data. Cards are kept by server id
 * and looked up again after a change. Lock states are judged by the synchronised clock, and
 * balances are read on the server and on the client apart, because the client follows later.
 */
#include "Engine/Base/Strings.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerLock/PlayerLockState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/Graph/Graph.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerComparison/PlayerCompareRows.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

#include <regex>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;
using Card = Ref<PlayerExpanded>;

// Some helpers depend on where the client stands: OpenSquad starts from the hub, while
// ShowInformation works through the store and needs no particular screen. The static ones read the
// stores and need a signed-in client.
class PlayerPopupsJourney : public Journey {
protected:
    void OpenSquad() {
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("squadButton");
        WaitForScreen(ScreenNames::SquadManagementScreen);
        Advance(500_ms);
    }

    // Asked of the field at each call, so the tokens are those on the field now. Only a screen
    // with a field can answer.
    std::vector<FieldBase::Token> Tokens() { return Find("field").GetComponent<FieldBase>()->FieldPlayers(); }

    // Taps the point that the token itself gives as its centre for dragging. The few steps after
    // it let the tap take effect before the next one, as the comparison needs two picks in a row.
    void Pick(const FieldBase::Widget& widget) {
        TapAt(widget->GetDragCenter());
        Step(3);
    }

    /// The squad's first two cards, in the comparison's popup.
    std::pair<Card, Card> CompareTheFirstTwo() {
        Tap("comparisonButton");
        // The cards are noted before the picks, since the second pick opens the popup over the
        // squad. The order is kept: the first card is the left side of the comparison, the second
        // the right.
        std::pair<Card, Card> compared{Tokens().at(0)->GetPlayerData(), Tokens().at(1)->GetPlayerData()};
        Pick(Tokens().at(0));
        Pick(Tokens().at(1));
        WaitForScreen("PlayerComparePopup");
        return compared;
    }

    // Returns a copy of the list, so a caller may sort it, erase from it or keep iterators into
    // its own copy without touching the store. The cards in it are shared references, and the list
    // does not follow later changes.
    static PlayerList Cards() { return *Stores().GetState<PlayersState>().ExpandedPlayers.Get(); }
    static bool Owns(const std::string& cardId) { return FindPlayer(Cards(), cardId) != nullptr; }
    static PlayerList Reserves() {
        PlayerList reserves = Cards();
        std::erase_if(reserves, [](const Card& card) { return !card->IsReserve(); });
        return reserves;
    }
    // True only for the state Locked: a card that waits to unlock already counts as not locked
    // here. The card must be among the client's own, as the result of the search is used without a
    // check.
    static bool IsLocked(const std::string& cardId) {
        const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
        return PlayerLockHandler::GetLockState(FindPlayer(Cards(), cardId)->LockInfo(), now) == PlayerLockState::Locked;
    }

    /// The sum of every number that the labels inside show.
    int SumOfNumbers(const std::string& path) {
        const std::string text = TextOf(path);
        // Adds up runs of digits and ignores signs and words, so "75 +3" gives 78. The sum means
        // nothing by itself; it serves to show that the figures of a panel rose as a whole after a
        // preview.
        int sum = 0;
        static const std::regex number("\\d+");
        for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match)
            sum += std::stoi(match->str());
        return sum;
    }

    void ShowInformation(const Card& card) {
        Stores().Dispatcher().Dispatch(ShowPlayerInformationPopupAction{card, {}});
        WaitForScreen("PlayerInfoPopup");
    }

    // Taps one key for each character, so "2580" goes to digit2, digit5, digit8 and digit0. It
    // submits nothing; the caller taps the button that says what the PIN is for.
    void EnterPin(const std::string& pin) {
        for (const char digit : pin)
            Tap(std::string("digit") + digit);
    }

    /// A reserve card of a player rated 60 to 70, at `grade`.
    std::string GrantReserveCard(const Sandbox::TestUser& user, int grade) {
        std::string cardId;
        // The id is written from inside the backend's work and returned once that is done. Callers
        // grant before they sign in, so that the card comes with the account.
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto spid = Sandbox::World::CardsRated(60, 70).front()->Spid;
            cardId = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                           {.Spid = spid, .Grade = grade, .State = Sandbox::Cards::Reserve})
                         ->Id;
        });
        return cardId;
    }

    /// Signs in a new club that holds one more reserve card, and gives that card.
    Card SignInWithAReserveCard() {
        const std::string cardId = GrantReserveCard(SeedClub(LocalServer), 1);
        SignIn();
        return FindPlayer(Cards(), cardId);
    }

    // Reads the balance where it is kept, without the client. A test can thus tell a payment that
    // was not made from one that the client has not shown yet.
    BigInteger ServerBp(const Sandbox::TestUser& user) {
        BigInteger bp;
        LocalServer.Run([&](Sandbox::Backend& host) { bp = Sandbox::BpOf(host.Accounts().At(user.Id)); });
        return bp;
    }
    static BigInteger ClientBp() { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); }

    /// Ticks the agreement and releases what is selected.
    void ConfirmRelease() {
        Tap("agreement");
        Tap("confirmButton");
    }

    /// Opens the release list from the information of `card`, answering the question for a valuable card.
    void OpenReleaseList(const Card& card) {
        ShowInformation(card);
        Tap("releaseButton");
        WaitForScreen("PlayerReleasePopup");
    }
};

// A long walk through one card's information and then the comparison. The order matters: the grade
// and the team colour previewed at the start still apply when the attributes, the positions and
// the price tab are checked.
TEST_F(PlayerPopupsJourney, APreviewedGradeRaisesTheNumbersAndAComparisonMarksTheBetterSide) {
    SignIn();
    OpenSquad();
    Tap("informationButton");
    const auto tokens = Tokens();
    // Only a card below grade 5 will do, since the preview of grade 5 has to raise its numbers.
    const auto lowGrade =
        std::ranges::find_if(tokens, [](const auto& token) { return token->GetPlayerData()->Grade() < 5; });
    ASSERT_NE(lowGrade, tokens.end());
    const Card card = (*lowGrade)->GetPlayerData();
    Pick(*lowGrade);
    WaitForScreen("PlayerInfoPopup");
    EXPECT_TRUE(ShowsText(card->Name));
    const int before = SumOfNumbers("attributesPanel");
    {
        // The list's window holds whole rows: none is cut at its foot while more lie below.
        Advance(300_ms);
        const Bounds window = Find("attributesPanel/scrollRect").Rect().WorldBounds();
        // Rows are sorted against the window's foot with a margin of 1. With the foot at 100, a
        // row from 60 to 95 lies below, one from 80 to 120 is cut, and one from 100 to 140 is
        // whole. Some rows must lie below, or the absence of a cut row would prove nothing.
        int cut = 0, below = 0;
        for (const Node& row : Find("attributesPanel/itemsParent").Children()) {
            const Bounds bounds = row.Rect().WorldBounds();
            // Up is positive: the window's foot is its least height.
            below += bounds.Max.Y <= window.Min.Y + 1;
            cut += bounds.Max.Y > window.Min.Y + 1 && bounds.Min.Y < window.Min.Y - 1;
        }
        EXPECT_GT(below, 0) << "the card has more rows than the window";
        EXPECT_EQ(cut, 0);
    }

    Tap("tooltipPanel");
    WaitForScreen("PlayerInfoTooltipPopup");
    // The levels start at 0, so the child at index 5 is grade 5, as the override checked below
    // confirms.
    Tap(Find("craftingLevelParent").Children().at(5));
    Tap("confirmButton");
    WaitForScreen("PlayerInfoPopup");
    Advance(300_ms);
    Screenshot("PlayerInfoPopup_Grade5");
    EXPECT_EQ(Stores().GetState<PreviewPlayerInfoState>().Overrides.Grade, 5);
    EXPECT_GT(SumOfNumbers("attributesPanel"), before);
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    // The same calculation with and without the override shows that the rating really rises. The
    // popup then has to show the raised rating as a number of its own.
    const int previewed = calculator.GetFinalOvrForPosition(*card, card->PreferredPosition1(), {.Grade = 5});
    EXPECT_GT(previewed, calculator.GetFinalOvrForPosition(*card, card->PreferredPosition1()));
    EXPECT_TRUE(ShowsText(std::to_string(previewed)));
    // Grade and level sit inside every figure, not in the green bonus, so the panel names them.
    const auto boostOf = [&](PlayerBoostType type) {
        return std::to_string(calculator.GetBoost(*card, type, PlayerAttributeId::Acceleration, {.Grade = 5}));
    };
    // The grade's boost is its points, not the grade itself, which the badge beside shows.
    EXPECT_EQ(TextOf("boostSource"), "Every figure includes +" + boostOf(PlayerBoostType::GradeBoost) +
                                         " from the grade and +" + boostOf(PlayerBoostType::LevelBoost) +
                                         " from the adaptation level; the green bonus is training and team colour.");

    // The offered boosts need not run 1, 2, 3: a previewed boost comes back on the button of its value.
    const auto& offered = Stores().GetState<StaticDataState>().TeamColorBoostCompare;
    // Sets the three offered values to 2, 5 and 9 in the client's static data. Value and position
    // now differ for each button, so a popup that mixed them up could not give 5 back.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::int64_t>>{{"1", 2}, {"2", 5}, {"3", 9}})
        offered->at(key)->Value = value;
    // The first opening chooses +5. The second confirms without touching anything, so the override
    // stays at 5 only if the popup came up with the button of that value chosen.
    for (int opening = 0; opening < 2; ++opening) {
        Tap("tooltipPanel");
        WaitForScreen("PlayerInfoTooltipPopup");
        if (opening == 0)
            TapText("+5");
        Tap("confirmButton");
        WaitForScreen("PlayerInfoPopup");
        EXPECT_EQ(Stores().GetState<PreviewPlayerInfoState>().Overrides.TeamColorBoost, 5);
    }
    EXPECT_TRUE(ShowsText("Team colour: +5"));
    // The previewed colour stands in green beside each number that it raises, on the attributes and on the OVR of
    // every position.
    const auto bonuses = [&] {
        std::vector<std::string> shown;
        for (const Node& row : Find("attributesPanel/itemsParent").Children()) {
            // Rows and bonuses that are not active are passed over, as their texts may be left
            // from earlier. The node is tested first, because a row need not have a bonus at all.
            if (const Node bonus = row.Find("bonusValueText"); bonus && row.IsActive() && bonus.IsActive())
                shown.push_back(Text(bonus).GetText());
        }
        return shown;
    };
    const auto expectBonuses = [&] {
        const auto shown = bonuses();
        EXPECT_FALSE(shown.empty());
        // With a colour previewed, a bonus on show has to be a real gain: it needs its plus sign,
        // and "+0" is not accepted. The check runs twice, for the attributes and again for the
        // ratings by position.
        for (const std::string& bonus : shown)
            EXPECT_TRUE(bonus.starts_with("+") && bonus != "+0") << bonus;
    };
    expectBonuses();
    Screenshot("PlayerInfoPopup_TeamColour");
    TapText("All");
    Advance(300_ms);
    Screenshot("PlayerInfoPopup_AllPositions");
    expectBonuses();
    EXPECT_TRUE(ShowsText(EnumName(card->PreferredPosition1())));

    // The price tab follows the previewed grade.
    const auto& prices = Stores().GetState<TransferMarketPriceState>();
    // The history is fetched anew when the previewed grade changes, so an older one may still be
    // there. Waiting for grade 5 keeps the graph from being checked with the prices of the card's
    // real grade.
    ASSERT_TRUE(RunUntil([&] { return prices.TradeHistory && prices.TradeHistory->Grade == 5; }));
    EXPECT_EQ(prices.TradeHistory->Spid, card->SpId());
    Tap("priceTab");
    Advance(300_ms);
    Screenshot("PlayerInfoPopup_Price");
    const auto graph = Find("priceGraphContainer").GetComponentInChildren<Graph>();
    ASSERT_TRUE(graph->PointsBounds());
    EXPECT_TRUE(ShowsText("Average"));
    // A finger on the graph shows the day under it.
    TapAt(graph->Rect().WorldBounds().Center());
    Step(3);
    EXPECT_TRUE(IsShown("priceGraphContainer/guide"));
    EXPECT_FALSE(Find("priceGraphContainer/guide/box")
                     .Rect()
                     .WorldBounds()
                     .Overlaps(Find("priceGraphContainer/info").Rect().WorldBounds()))
        << "the day's box covers the month's figures";
    Screenshot("PlayerInfoPopup_PriceGuide");

    Tap("traitsTab");
    Advance(300_ms);
    Screenshot("PlayerInfoPopup_Traits");
    // The history tab shows only for a card that has one.
    EXPECT_EQ(IsShown("historyTab"), !card->ClubHistory.empty());
    if (!card->ClubHistory.empty()) {
        Tap("historyTab");
        Advance(300_ms);
        Screenshot("PlayerInfoPopup_History");
        EXPECT_TRUE(ShowsText(std::to_string(card->ClubHistory.front()->JoinedYear)));
    }
    Tap("attributesTab");
    PressBack();
    WaitForScreen(ScreenNames::SquadManagementScreen);

    const auto [left, right] = CompareTheFirstTwo();
    // The two histories may arrive one after the other. The conditions are read from left to
    // right, so nothing is looked into before it exists.
    ASSERT_TRUE(RunUntil([&] {
        const auto& comparison = prices.ComparisonData;
        return comparison && comparison->TradeHistory && comparison->TradeHistory2;
    }));
    EXPECT_EQ(prices.ComparisonData->TradeHistory->Spid, left->SpId());
    EXPECT_EQ(prices.ComparisonData->TradeHistory2->Spid, right->SpId());
    Tap("priceTab");
    Advance(300_ms);
    Screenshot("PlayerComparePopup_Price");
    const auto lines = Find("comparisonGraphContainer").GetComponentsInChildren<Graph>();
    // The comparison draws one graph for each card, and both need points of their own. A single
    // line would leave one of the cards without prices.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_TRUE(line->PointsBounds());
    EXPECT_TRUE(ShowsText(left->Name) && ShowsText(right->Name));
    TapAt(lines.front()->Rect().WorldBounds().Center());
    Step(3);
    EXPECT_TRUE(IsShown("comparisonGraphContainer/secondPriceContainer"));
    Screenshot("PlayerComparePopup_PriceGuide");
    // A touched line keeps the colour of its legend: a column of pixels across both lines finds it.
    const Bounds area = lines.front()->Rect().WorldBounds();
    std::vector<Vector2> column;
    // Samples one point per unit of height, a quarter of the way across, which keeps clear of the
    // middle where the touch has just put its guide. The colours are gathered as a set, so it does
    // not matter where a line crosses the column.
    for (float y = area.Min.Y; y < area.Max.Y; y += 1)
        column.push_back({area.Min.X + area.Size().X / 4, y});
    std::set<std::string> colours;
    for (const Color& pixel : Window.PixelsAt(column))
        colours.insert(pixel.ToHex());
    EXPECT_TRUE(colours.contains(ThemeColor("blue").ToHex()));
    EXPECT_FALSE(colours.contains(ThemeColor("accent").ToHex()));
    Tap("attributesTab");
    // Counts the rows in which the two sides differ. A tie marks neither side, so without this
    // count a list made only of ties would pass with no marker ever checked.
    int rowsWithAMargin = 0;
    for (const auto& row : Find("attributesPanel").GetComponentsInChildren<PlayerCompareScrollItem>()) {
        const Node node = row->GetNode();
        const int left = std::stoi(Text(node.Find("leftValueText")).GetText());
        const int right = std::stoi(Text(node.Find("rightValueText")).GetText());
        EXPECT_EQ(node.Find("leftContainer").IsActiveSelf(), left > right);
        EXPECT_EQ(node.Find("rightContainer").IsActiveSelf(), right > left);
        rowsWithAMargin += left != right;
    }
    EXPECT_GT(rowsWithAMargin, 0);
    PressBack();
    WaitForScreen(ScreenNames::SquadManagementScreen);

    const auto colors = Stores().GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    ASSERT_TRUE(colors);
    const auto starters = Tokens();
    // Looks for a starter who has a part in a fulfilled team colour, by his server id. Another
    // card would open the popup without the rows that are checked next.
    const auto coloured = std::ranges::find_if(starters, [&](const auto& token) {
        return colors->FulfilledColorBoosts.contains(token->GetPlayerData()->ServerPlayerId());
    });
    ASSERT_NE(coloured, starters.end());
    Tap("additionalInformationButton");
    Pick(*coloured);
    WaitForScreen("PlayerAdditionalInfoPopup");
    EXPECT_TRUE(ShowsText("takes part in these team colours"));
    // Each colour reads as in the team colours' list: its level's name, the players that the level needs and what it
    // gives, with nobody's list to open.
    const std::vector<Node> rows = Find("itemsContainer").Children();
    ASSERT_FALSE(rows.empty());
    for (const Node& colour : rows) {
        const std::string name = TextOf(colour.Find("boostName"));
        EXPECT_NE(name.find("level"), std::string::npos) << name;
        EXPECT_GT(std::stoi(TextOf(colour.Find("playerCount"))), 0) << name;
        EXPECT_NE(TextOf(colour.Find("boosts")).find('+'), std::string::npos) << name;
        EXPECT_FALSE(colour.Find("playersButton").IsActiveSelf()) << name;
    }
    Screenshot("PlayerAdditionalInfoPopup_TeamColour");
    PressBack();
    WaitForScreen(ScreenNames::SquadManagementScreen);
}

/// The comparison asks for both cards' prices; the session ends meanwhile, and the popup goes with it.
TEST_F(PlayerPopupsJourney, ASessionThatEndsUnderAComparisonSignsOutWithoutAFault) {
    SignIn();
    OpenSquad();
    const auto [left, right] = CompareTheFirstTwo();
    // The tokens are revoked on the server alone, so the client notices nothing until its next
    // request. The action dispatched after this asks for both cards' prices and so brings the
    // refusal about.
    LocalServer.Edit(Stores().GetState<AccountState>().Account->Id, &Sandbox::Account::RevokeTokens);
    Stores().Dispatch(TradeBaseComparisonPriceHistoryRequestAction{left, left->Grade(), right, right->Grade()});
    WaitForText("You have been signed out");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Advance(2_s);
    // Two cards are asked for, but the log may hold a single 401. The two seconds before give a
    // second failure the time to show itself.
    EXPECT_EQ(TakeLogs("HTTP 401"), 1);
}

TEST_F(PlayerPopupsJourney, ACoachsTraitsStandUnderTheNameOfTheSquadThatHeTrainsIn) {
    SignIn();
    OpenSquad();
    const auto squad = Stores().GetState<CurrentTeamDerivativeState>().Squad;
    ASSERT_TRUE(squad);
    // The player at the head of the squad's list has a coach, and the one at index 5 has none. The
    // test uses the pair to see the section both shown and hidden.
    const Card trained = FindPlayer(Cards(), squad->PlayerIds().at(0));
    // Coaches are stored for each squad, so the same card can have one here and none elsewhere.
    // The lookup by the squad's id has to succeed before its value is used further down.
    const auto coach = trained->TrainersInfo().TryGet(squad->Id());
    ASSERT_TRUE(coach);
    const auto& coaches = Stores().GetState<TrainingCoachState>().TrainingCoaches;
    ASSERT_TRUE(coaches);
    EXPECT_TRUE(std::ranges::any_of(*coaches, [&](const auto& each) { return each->Id == (*coach)->Trainerid; }));

    ShowInformation(trained);
    Tap("traitsTab");
    // The card of traits, brought to the top of the page, shows its heading and the coach's traits whole.
    const auto top = [this](const std::string& path) { return Find(path).Rect().WorldBounds().Max.Y; };
    // The length of the drag is the gap between the two upper edges: a page top at 900 and a card
    // top at 400 give a drag of 500, and up is positive.
    Drag("traitsPage", {0, top("traitsPage") - top("traitsCard")});
    Advance(500_ms);
    const Bounds page = Find("traitsPage").Rect().WorldBounds();
    EXPECT_LE(top("traitsCard"), page.Max.Y + 1);
    EXPECT_GE(Find("trainerTraitsSection").Rect().WorldBounds().Min.Y, page.Min.Y);
    Screenshot("PlayerInfoPopup_CoachTraits");
    EXPECT_EQ(TextOf("squadTag"), "Club squad A");
    std::size_t shownTraits = 0;
    // Buttons may exist without being in use, so those marked as shown are counted, each adding 1.
    // The sum has to match the coach's own number of traits.
    for (const auto& trait : Find("trainerTraits").GetComponentsInChildren<TraitButton>())
        shownTraits += trait->GetNode().Get("shown").ToBool();
    EXPECT_EQ(shownTraits, (*coach)->Traits.size());
    PressBack();

    // Elsewhere the same card has no coach.
    ShowInformation(FindPlayer(Cards(), squad->PlayerIds().at(5)));
    Tap("traitsTab");
    EXPECT_FALSE(IsShown("squadTag"));
    EXPECT_FALSE(IsShown("trainerTraitsSection"));
}

TEST_F(PlayerPopupsJourney, TheDetailsOfARareCardStandOverItsClasssSheen) {
    const auto user = SeedClub(LocalServer);
    std::string rare;
    std::string ordinary;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // Finds the first card of a class in the sandbox's world and takes its Spid. The result is
        // used without a check, so the class must be present there.
        const auto firstOf = [](Sandbox::World::Id classId) {
            return std::ranges::find(Sandbox::World::Cards(), classId, &Sandbox::World::Card::ClassId)->Spid;
        };
        const auto grant = [&](std::int64_t spid) {
            return Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve})->Id;
        };
        rare = grant(firstOf(200));
        ordinary = grant(firstOf(Sandbox::World::CurrentSeasonClassId));
    });
    SignIn();
    // Counts the direct children that are active. The same containers serve both cards: one sheen
    // is active for the card of class 200, and none for the card of the current season.
    const auto shown = [this](const std::string& path) {
        const auto children = Find(path).Children();
        return std::ranges::count_if(children, &Node::IsActive);
    };

    ShowInformation(FindPlayer(Cards(), rare));
    Advance(300_ms);
    Screenshot("PlayerInfoPopup_Shine");
    EXPECT_EQ(shown("backgroundContainer"), 1);
    EXPECT_EQ(shown("tabsBackground"), 1);
    PressBack();

    ShowInformation(FindPlayer(Cards(), ordinary));
    Advance(300_ms);
    EXPECT_EQ(shown("backgroundContainer"), 0);
    EXPECT_EQ(shown("tabsBackground"), 0);
}

TEST_F(PlayerPopupsJourney, TheTraitsCardHeadsOnlyTheTraitsThatTheCardHas) {
    SignIn();
    OpenSquad();
    // Held in a local because the two iterators found next point into it; a fresh call of Cards()
    // would give another copy.
    const PlayerList cards = Cards();
    const auto hasOwn = [](const Card& card) { return !card->Traits.OwnTraits.empty(); };
    const auto withOwn = std::ranges::find_if(cards, hasOwn);
    const auto withoutOwn = std::ranges::find_if_not(cards, hasOwn);
    ASSERT_NE(withOwn, cards.end());
    ASSERT_NE(withoutOwn, cards.end());
    // One card of each sort, so that both headings are checked against the card's own traits. A
    // heading over an empty section would fail here, and so would traits without their heading.
    for (const Card& card : {*withOwn, *withoutOwn}) {
        ShowInformation(card);
        Tap("traitsTab");
        Advance(300_ms);
        EXPECT_EQ(IsShown("ownTraitsTitle"), hasOwn(card)) << card->Name;
        EXPECT_EQ(IsShown("gainedTraitsTitle"), !card->Traits.GainedTraits.empty()) << card->Name;
        PressBack();
        WaitForScreen(ScreenNames::SquadManagementScreen);
    }
}

/// A card whose player the server names as unlicensed in the region says so on its traits, and the others say that
/// they are licensed.
TEST_F(PlayerPopupsJourney, ACardWithoutALicenceInTheRegionSaysSo) {
    const auto user = SeedClub(LocalServer);
    const std::string barredId = GrantReserveCard(user, 1);
    std::int64_t barred = 0;
    LocalServer.Run(
        [&](Sandbox::Backend& host) { barred = Sandbox::Cards::Find(host.Accounts().At(user.Id), barredId)->Spid; });
    // The route is in place before the sign-in, so the client cannot have asked earlier and got
    // another answer. The Spid is captured by value at both levels, since the handler is called
    // long after the lambda that adds it has returned.
    LocalServer.AddRoutes([barred](Sandbox::Routes& routes) {
        routes.Get("/trade/blocked_player_info", [barred](Sandbox::Call& call) {
            call.AnswerWith(Server::BlockedPlayerInfo{
                .BlackList = MakeRef<Server::BlackList>(),
                .LicenseOff = MakeRef<Server::LicenseOff>(Server::LicenseOff{.SpIds = {barred}})});
        });
    });
    SignIn();
    // The position of the granted card among the reserves is not known, so the first one is taken
    // unless it is that very card, and the second otherwise.
    const Card other = Reserves().at(0)->ServerPlayerId() == barredId ? Reserves().at(1) : Reserves().at(0);
    for (const auto& [card, licence] :
         {std::pair{FindPlayer(Cards(), barredId), "Not licensed"}, std::pair{other, "Licensed"}}) {
        ShowInformation(card);
        Tap("traitsTab");
        Advance(300_ms);
        EXPECT_EQ(TextOf("playerCreation"), licence) << card->Name;
        if (card->ServerPlayerId() == barredId)
            Screenshot("PlayerInfoPopup_NotLicensed");
        PressBack();
        Advance(300_ms);
    }
}

// Locks one card and takes two others along for the release. The locked one must be missing from
// the release list, keep its lock after a wrong PIN, and still be owned at the end.
TEST_F(PlayerPopupsJourney, ALockedCardCannotBeReleasedAndAWrongPinIsCounted) {
    SignIn();
    PlayerList reserves = Reserves();
    // A new account holds a locked card for its first upgrade, which no release list shows.
    std::erase_if(reserves, [&](const Card& card) { return IsLocked(card->ServerPlayerId()); });
    // Three separate cards are needed: the locked one from the front of the list, the second from
    // index 1 and the first to release from the back.
    ASSERT_GE(reserves.size(), 3);
    // The card that the release list puts first: the lowest preferred position, and there the best rating.
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    // The pair is compared by position first. The rating is negated so that a higher one comes
    // earlier within a position: (3, -70) stands before (3, -65), and both before (5, -80).
    std::ranges::sort(reserves, {}, [&](const Card& card) {
        return std::pair(card->PreferredPosition1(),
                         -calculator.GetFinalOvrForPosition(*card, card->PreferredPosition1()));
    });
    const Card locked = reserves.at(0);

    ShowInformation(locked);
    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerLockCertificationPopup");
    EnterPin("1357");
    Tap("singleButton");
    WaitForText("Type the same PIN once more.");
    // A PIN pad that is left forgets what was typed on it.
    PressBack();
    WaitForScreen("PlayerInfoPopup");
    // The PIN typed first is kept until it is repeated. Were it not dropped on leaving, the next
    // dialogue would begin in the middle and take the new first entry for the repetition.
    EXPECT_TRUE(Stores().GetState<PlayerLock::PlayerLockState>().CachedNewPassword.empty());

    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerLockCertificationPopup");
    EXPECT_TRUE(ShowsText("Choose a lock PIN"));
    EnterPin("2580");
    Tap("singleButton");
    WaitForText("Type the same PIN once more.");
    EnterPin("2580");
    Screenshot("PlayerLockCertificationPopup");
    Tap("singleButton");
    WaitForScreen("PlayerLockInfoPopup");
    EXPECT_TRUE(ShowsText("PIN saved"));
    EXPECT_TRUE(ShowsText("Your lock PIN is saved, and the player's lock is changed as you asked."));
    // The popup's message can come before the store has the changed card, so the lock itself is
    // awaited before the missing release button is checked.
    ASSERT_TRUE(RunUntil([&] { return IsLocked(locked->ServerPlayerId()); }));
    Tap("confirmButton");
    WaitForScreen("PlayerInfoPopup");
    EXPECT_FALSE(IsShown("releaseButton"));
    PressBack();

    const Card first = reserves.back();
    const Card second = reserves.at(1);
    OpenReleaseList(first);
    Advance(300_ms);
    EXPECT_FALSE(ShowsText(locked->Name));
    EXPECT_TRUE(ShowsText(second->Name));
    PressBack();
    WaitForScreen("PlayerInfoPopup");
    PressBack();

    ShowInformation(locked);
    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerLockCertificationPopup");
    // Once a PIN exists, the pad has two buttons: the right one uses the PIN, and the left one
    // changes it. The single button belongs to choosing a new PIN.
    EnterPin("1111");
    Tap("rightButton");
    WaitForText("Wrong PIN: 1 of 5 tries used.");
    Screenshot("PlayerLockCertificationPopup_Wrong");
    EXPECT_TRUE(IsLocked(locked->ServerPlayerId()));
    PressBack();
    WaitForScreen("PlayerInfoPopup");
    PressBack();

    OpenReleaseList(first);
    TapText(second->Name);
    // The card from whose information the list was opened is already chosen, so one tap on the
    // second card brings the counter to 2.
    ASSERT_TRUE(RunUntil([&] { return ShowsText("2/10"); }));
    Screenshot("PlayerReleasePopup");
    ConfirmRelease();
    WaitForText("Players released: 2");
    EXPECT_TRUE(RunUntil([&] { return !Owns(first->ServerPlayerId()) && !Owns(second->ServerPlayerId()); }));
    EXPECT_TRUE(Owns(locked->ServerPlayerId()));
}

/// The PIN dialogue tells each way that it can end: two PINs that differ save nothing, a PIN changed with the old one
/// is used at once, a card that waits to unlock is told of and can be locked again, and PINs wrong as often as the
/// server allows block the PIN, also for the next dialogue.
TEST_F(PlayerPopupsJourney, ThePinDialogueTellsADifferentSecondPinAChangeAndABlock) {
    const Card card = SignInWithAReserveCard();
    const auto openThePad = [&] {
        ShowInformation(card);
        Tap("lockButton");
        WaitForScreen("PlayerLockInfoPopup");
        Tap("confirmButton");
        WaitForScreen("PlayerLockCertificationPopup");
    };
    // Works on a pad that is ready for a new PIN. It ends at the information popup whether or not
    // the two entries agree, so the caller has to check the text to learn which of the two
    // happened.
    const auto chooseAPin = [&](const std::string& first, const std::string& second) {
        EnterPin(first);
        Tap("singleButton");
        WaitForText("Type the same PIN once more.");
        EnterPin(second);
        Tap("singleButton");
        WaitForScreen("PlayerLockInfoPopup");
    };
    // Backs out from the result to the screen beneath, so that openThePad can show the card's
    // information again from a clean start.
    const auto leave = [&] {
        Tap("confirmButton");
        WaitForScreen("PlayerInfoPopup");
        PressBack();
        Advance(300_ms);
    };

    openThePad();
    chooseAPin("1111", "2222");
    EXPECT_TRUE(ShowsText("The PINs differ"));
    EXPECT_TRUE(ShowsText("The two PINs were not the same, so nothing was saved."));
    Screenshot("PlayerLockInfoPopup_PinsDiffer");
    EXPECT_FALSE(IsLocked(card->ServerPlayerId()));
    leave();

    openThePad();
    chooseAPin("2580", "2580");
    EXPECT_TRUE(ShowsText("PIN saved"));
    ASSERT_TRUE(RunUntil([&] { return IsLocked(card->ServerPlayerId()); }));
    leave();

    // Changed with the old PIN from the unlock's dialogue, the new PIN is used at once: the card starts unlocking.
    openThePad();
    EXPECT_TRUE(ShowsText("Change PIN"));
    EnterPin("2580");
    Tap("leftButton");
    WaitForText("Choose a lock PIN");
    chooseAPin("1357", "1357");
    EXPECT_TRUE(ShowsText("PIN saved"));
    EXPECT_TRUE(ShowsText("Your lock PIN is saved, and the player's lock is changed as you asked."));
    leave();
    // Gives the whole state where IsLocked only gives yes or no: this test has to tell a card that
    // waits to unlock from one that is free. The card is looked up again at each call, because the
    // store's copy is replaced by changes.
    const auto lockOf = [&] {
        const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
        return PlayerLockHandler::GetLockState(FindPlayer(Cards(), card->ServerPlayerId())->LockInfo(), now);
    };
    ASSERT_TRUE(RunUntil([&] { return lockOf() == PlayerLockState::UnlockWaiting; }));

    // Locked again while it waits, with the new PIN only.
    ShowInformation(card);
    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    EXPECT_TRUE(ShowsText("Unlocking"));
    // In the whole minutes left of the wait.
    const int minutesLeft = PlayerLockHandler::GetRemainingPlayerLockTotalMinutes(
        FindPlayer(Cards(), card->ServerPlayerId())->LockInfo(),
        Stores().GetStore<SyncTimeState::Store>().SynchronizedDate());
    EXPECT_LT(minutesLeft, Stores().GetStore<StaticDataState::Store>().GetPlayerUnlockWaitTime());
    EXPECT_TRUE(
        ShowsText(fmt::format("This player is free again in {} min. You can lock him again meanwhile.", minutesLeft)));
    Screenshot("PlayerLockInfoPopup_Unlocking");
    // In this popup the cancel button takes back the unlocking, and so leads on to the PIN pad.
    // The old PIN is tried first and counted as wrong, which proves that the change has replaced
    // it.
    Tap("cancelButton");
    WaitForScreen("PlayerLockCertificationPopup");
    EnterPin("2580");
    Tap("rightButton");
    WaitForText(fmt::format("Wrong PIN: 1 of {} tries used.",
                            Stores().GetStore<StaticDataState::Store>().GetPlayerLockMaxTryCount()));
    EnterPin("1357");
    Tap("rightButton");
    ASSERT_TRUE(RunUntil([&] { return lockOf() == PlayerLockState::Locked; }));
    WaitForScreen("PlayerInfoPopup");
    PressBack();
    Advance(300_ms);

    const int limit = Stores().GetStore<StaticDataState::Store>().GetPlayerLockMaxTryCount();
    openThePad();
    // Each try but the last is told with its number: with a limit of 5 the loop makes tries 1 to
    // 4, and the fifth, after it, blocks the PIN. Counting starts at 1 again although a wrong PIN
    // was typed before, as the right one entered since has cleared the count.
    for (int attempt = 1; attempt < limit; ++attempt) {
        EnterPin("2580");
        Tap("rightButton");
        WaitForText(fmt::format("Wrong PIN: {} of {} tries used.", attempt, limit));
    }
    EnterPin("2580");
    Tap("rightButton");
    WaitForScreen("PlayerLockInfoPopup");
    EXPECT_TRUE(ShowsText("PIN blocked"));
    EXPECT_TRUE(
        ShowsText(fmt::format("The PIN was wrong {} times, so it is blocked for a while. Try again later.", limit)));
    Screenshot("PlayerLockInfoPopup_Blocked");
    // Without buttons the popup ends under its text.
    EXPECT_LT(Find("description").Rect().WorldBounds().Min.Y - PanelOf(Find("description")).Rect().WorldBounds().Min.Y,
              100);
    EXPECT_TRUE(IsLocked(card->ServerPlayerId()));
    Tap("closeButton");
    WaitForScreen("PlayerInfoPopup");
    PressBack();
    Advance(300_ms);

    ShowInformation(card);
    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    // The dialogue opened anew tells of the block straight away. The pad must not appear behind or
    // after it, or further tries would be possible.
    EXPECT_TRUE(ShowsText("PIN blocked"));
    Tap("closeButton");
    WaitForScreen("PlayerInfoPopup");
    EXPECT_FALSE(IsShown("PlayerLockCertificationPopup"));
}

/// An unlock waits on the server; when the wait ends the game says so, on whatever screen the player is, once.
TEST_F(PlayerPopupsJourney, AnUnlocksWaitEndsInOneToastWhereverThePlayerIs) {
    const Card card = SignInWithAReserveCard();
    ShowInformation(card);
    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerLockCertificationPopup");
    EnterPin("2580");
    Tap("singleButton");
    WaitForText("Type the same PIN once more.");
    EnterPin("2580");
    Tap("singleButton");
    WaitForText("PIN saved");
    Tap("confirmButton");
    WaitForScreen("PlayerInfoPopup");
    ASSERT_TRUE(RunUntil([&] { return IsLocked(card->ServerPlayerId()); }));

    Tap("lockButton");
    WaitForScreen("PlayerLockInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerLockCertificationPopup");
    EnterPin("2580");
    // The right button with the right PIN starts the unlocking. The card does not become free at
    // once: the server's wait begins, and its end is what this test is about.
    Tap("rightButton");
    const auto lockOf = [&] {
        const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
        return PlayerLockHandler::GetLockState(FindPlayer(Cards(), card->ServerPlayerId())->LockInfo(), now);
    };
    ASSERT_TRUE(RunUntil([&] { return lockOf() == PlayerLockState::UnlockWaiting; }));
    // The pad goes away by itself once the PIN is accepted. The loop after it closes whatever
    // popups are left, so that the hub's buttons can be reached.
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() != "PlayerLockCertificationPopup"; }));
    while (Screens().IsAnyPopupOpened()) {
        PressBack();
        Advance(300_ms);
    }
    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);

    const std::string told = card->Name + " is now unlocked.";
    // The rest of the wait comes from the card's own unlock time and the synchronised clock, so
    // the skips below fit whatever wait the server sets.
    const TimeSpan wait = *FindPlayer(Cards(), card->ServerPlayerId())->LockInfo()->UnlockAt -
                          Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    ASSERT_GT(wait, 30_s);
    // Stops 10 seconds short and lets 2 more pass, so about 8 are left and the toast must not be
    // there yet. Skipping another 10 lands about 2 seconds past the end.
    Skip(wait - 10_s);
    Advance(2_s);
    EXPECT_FALSE(ShowsText(told));
    Skip(10_s);
    WaitForText(told);
    Advance(300_ms);
    Screenshot("UnlockCompleteToast");
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ClubTeamMainScreen);
    EXPECT_EQ(lockOf(), PlayerLockState::Unlocked);
    // Three seconds are enough for the toast to go, and the five minutes skipped afterwards show
    // that it is not told a second time.
    Advance(3_s);
    EXPECT_FALSE(ShowsText(told));
    Skip(5_min);
    Advance(2_s);
    EXPECT_FALSE(ShowsText(told));
}

TEST_F(PlayerPopupsJourney, AGradeZeroReserveCardIsReleasedForNothing) {
    const auto user = SeedClub(LocalServer);
    // Grade 0 is what makes the release worth nothing; the other reward test grants grade 1 and
    // expects to be paid.
    const std::string cardId = GrantReserveCard(user, 0);
    SignIn();
    const Card card = FindPlayer(Cards(), cardId);
    ASSERT_TRUE(card);

    OpenReleaseList(card);
    EXPECT_EQ(TextOf("counter"), "1/10");
    // The card is chosen already, but the button stays off until the agreement is ticked, which
    // ConfirmRelease does before it taps.
    EXPECT_FALSE(Selectable(Find("confirmButton")).IsInteractable());
    {
        // The six orders stand on one row, each name whole...
        const float top = Find("byDefault").Rect().WorldBounds().Max.Y;
        for (const char* order : {"byDefault", "byOvr", "byPosition", "byGrade", "byValue", "byAward"}) {
            EXPECT_NEAR(Find(order).Rect().WorldBounds().Max.Y, top, 1) << order;
            const Node label = Find(std::string(order) + "/label");
            EXPECT_FALSE(label.Get("truncated").ToBool()) << order << ": " << Text(label).GetText();
        }
        // ...without pushing the popup's content past its margin.
        EXPECT_LE(Find("byAward").Rect().WorldBounds().Max.X, Find("confirmButton").Rect().WorldBounds().Max.X + 1);
        // A tap on the order in use keeps it in use.
        Tap("byDefault");
        EXPECT_TRUE(Toggle(Find("byDefault")).IsOn());
        // Tapped twice on purpose: the first tap changes the order and the second must not switch
        // it off, so one of the orders is in use at any time.
        Tap("byOvr");
        Tap("byOvr");
        EXPECT_TRUE(Toggle(Find("byOvr")).IsOn());
        EXPECT_FALSE(Toggle(Find("byDefault")).IsOn());
    }
    {
        // Only the cards left out sit behind the veil.
        int veiled = 0;
        int clear = 0;
        // Veils whose row is not active are left out, as they are not on show. A veil that is
        // active itself marks a card not chosen, so exactly one clear row is expected: the card
        // from which the list was opened.
        for (const Node& veil : Node::Canvas().FindAll("inactiveOverlay"))
            if (veil.Parent().IsActive())
                ++(veil.IsActive() ? veiled : clear);
        EXPECT_EQ(clear, 1);
        EXPECT_GE(veiled, 1);
        Screenshot("PlayerReleasePopup-veiled");
    }
    const BigInteger before = ServerBp(user);
    ConfirmRelease();
    WaitForText("Players released: 1");
    EXPECT_TRUE(RunUntil([&] { return !Owns(cardId); }));
    // The server's balance is compared after the card has left the client's list, so the release
    // has been answered by then.
    EXPECT_EQ(ServerBp(user), before);
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
}

/// Letting a card go pays what the list promises for it, to the balance on the server and on show.
TEST_F(PlayerPopupsJourney, AReleasePaysTheRewardThatTheListShows) {
    const auto user = SeedClub(LocalServer);
    const std::string cardId = GrantReserveCard(user, 1);
    SignIn();
    const BigInteger before = ServerBp(user);
    const Card card = FindPlayer(Cards(), cardId);
    // The reward is the card's salary times a rate from the static data: a salary of 12 at a rate
    // of 1000 pays 12000. It has to be above zero, or the two balance checks would hold without
    // any payment.
    const BigInteger reward(card->Salary() * Stores().GetStore<StaticDataState::Store>().GetPlayerListReleaseReward());
    ASSERT_GT(reward, BigInteger(0));

    OpenReleaseList(card);
    EXPECT_EQ(TextOf("totalReward"), CurrencyFormatHandler::FormatCurrency(reward));
    ConfirmRelease();
    WaitForText("Players released: 1");
    EXPECT_TRUE(RunUntil([&] { return !Owns(cardId); }));
    EXPECT_EQ(ServerBp(user), before + reward);
    // The server's balance is read directly, but the client's follows with its own update and is
    // therefore awaited. On failure the message gives the amount that the client still shows.
    EXPECT_TRUE(RunUntil([&] { return ClientBp() == before + reward; })) << ClientBp();
}

TEST_F(PlayerPopupsJourney, AValuableCardIsChosenForReleaseOnlyAfterAQuestion) {
    SignIn();
    const BigInteger alert(Stores().GetStore<StaticDataState::Store>().GetPlayerListReleaseAlertCount());
    const PlayerList reserves = Reserves();
    // Looks for a reserve that the client's own rule calls valuable, using the threshold from the
    // static data. The test needs the seeded club to hold one.
    const auto valuable = std::ranges::find_if(
        reserves, [&](const Card& card) { return PlayerReleaseHandler::IsReleaseConfirmationNeeded(*card, alert); });
    ASSERT_NE(valuable, reserves.end());

    ShowInformation(*valuable);
    Tap("releaseButton");
    WaitForScreen("PlayerReleaseConfirmationPopup");
    // Cancelled first, to see that the question leads back to the card without opening the list.
    // Only the confirmed question goes on, and even then the card is merely chosen and no release
    // is sent.
    Tap("cancelButton");
    WaitForScreen("PlayerInfoPopup");
    Tap("releaseButton");
    WaitForScreen("PlayerReleaseConfirmationPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerReleasePopup");
    EXPECT_EQ(TextOf("counter"), "1/10");
    EXPECT_TRUE(LocalServer.Requests("POST /players/delete").empty());
}

TEST_F(PlayerPopupsJourney, TickingACardLeavesTheReleaseListInTheOrderChosen) {
    const auto user = SeedClub(LocalServer);
    std::vector<std::string> seeded;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        const auto cheap = Sandbox::World::CardsRated(40, 55);
        for (std::size_t index = 0; index < 6; ++index) {
            // Spreads six picks over the cards found: with 60 of them the indexes are 0, 10, 20,
            // 30, 40 and 50. At least six cards are needed for six different picks.
            const auto spid = cheap.at(index * cheap.size() / 6)->Spid;
            const auto card = Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
            // Each is valuable, so that ticking it asks first, over the list.
            card->BasePrice = "90000000000";
            seeded.push_back(card->Id);
        }
    });
    SignIn();
    const auto& rules = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    const auto ovrOf = [&](const std::string& id) {
        const Card card = FindPlayer(Cards(), id);
        return rules.GetFinalOvrForPosition(*card, card->PreferredPosition1());
    };
    // The best-rated card opens the list because ordering by rating from the lowest must then move
    // it away from the top. With another card the two orders could begin alike and hide a missing
    // change.
    const std::string opening = *std::ranges::max_element(seeded, {}, ovrOf);
    // Names the rows that the list has created so far, which need not be the whole list. The steps
    // before reading let a changed order reach the rows.
    const auto rowNames = [&] {
        Step(3);
        std::vector<std::string> names;
        for (const auto& [index, row] : Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems())
            names.push_back(Text(row->GetNode().Find("nameText")).GetText());
        return names;
    };

    // Opened from the highest-rated of them, which stands on top until the list is ordered by rating from the lowest,
    // which puts the others first.
    ShowInformation(FindPlayer(Cards(), opening));
    Tap("releaseButton");
    WaitForScreen("PlayerReleaseConfirmationPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerReleasePopup");
    ASSERT_EQ(rowNames().front(), FindPlayer(Cards(), opening)->Name);
    Tap("byOvr");
    const std::vector<std::string> ordered = rowNames();
    ASSERT_NE(ordered.front(), FindPlayer(Cards(), opening)->Name);

    // Another of them, chosen once its question is answered: the list shows again under it.
    std::set<std::string> others;
    // Collected by name, since a row shows only that. The opening card's name is taken out, so
    // that the tap below cannot take back the first choice.
    for (const auto& id : seeded)
        others.insert(FindPlayer(Cards(), id)->Name);
    others.erase(FindPlayer(Cards(), opening)->Name);
    Node other;
    for (const auto& [index, row] : Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems()) {
        if (!other && others.contains(Text(row->GetNode().Find("nameText")).GetText()))
            other = row->GetNode();
    }
    ASSERT_TRUE(other) << "None of the other cards is in sight";
    Tap(other);
    WaitForScreen("PlayerReleaseConfirmationPopup");
    Tap("confirmButton");
    // The counter tells that the second card has been added. Comparing the rows any earlier could
    // find the list as it was before the choice, which would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return TextOf("counter") == "2/10"; }));
    EXPECT_EQ(rowNames(), ordered);
}

/// The cards are rated off the main thread: until they are, the list says that it is loading, not that it is empty.
TEST_F(PlayerPopupsJourney, TheReleaseListShowsItsLoadingStateUntilItsRowsAreIn) {
    SignIn();
    const BigInteger alert(Stores().GetStore<StaticDataState::Store>().GetPlayerListReleaseAlertCount());
    const PlayerList reserves = Reserves();
    // Needs a card that is neither locked nor valuable: a locked one has no release button, and a
    // valuable one would bring its question before the list.
    const auto plain = std::ranges::find_if(reserves, [&](const Card& card) {
        return !IsLocked(card->ServerPlayerId()) && !PlayerReleaseHandler::IsReleaseConfirmationNeeded(*card, alert);
    });
    ASSERT_NE(plain, reserves.end());

    ShowInformation(*plain);
    Tap("releaseButton");
    // Waits for the list itself and goes on at once, since the state between its appearance and
    // its first rows is the one to catch. Any further delay here could let the rows arrive.
    ASSERT_TRUE(RunUntil([&] { return IsShown("list"); }));
    const Node list = Find("list");
    const auto rows = [&] { return list.GetComponent<AdaptiveScroll>()->GetCreatedItems(); };
    EXPECT_TRUE(list.Get("loading").ToBool());
    EXPECT_FALSE(list.Get("empty").ToBool());
    EXPECT_TRUE(rows().empty());
    // The counter does not wait for the ratings: the card chosen on opening is counted while the
    // list is still loading.
    EXPECT_EQ(TextOf("counter"), "1/10");
    Screenshot("PlayerReleasePopupLoading");

    ASSERT_TRUE(RunUntil([&] { return !rows().empty(); }));
    EXPECT_FALSE(list.Get("loading").ToBool());
    // The first row belongs to the card from which the list was opened, so the loaded list keeps
    // the choice in sight.
    EXPECT_EQ(Text(rows().begin()->second->GetNode().Find("nameText")).GetText(), (*plain)->Name);
}

} // namespace
} // namespace VEXO::Tests
