/*
 * Covers the player exchange on two levels. The first tests call AgentSystemHandler with offers
 * built by hand: grouping offers, matching cards, and working out what a failed exchange returns.
 * The later ones sign in to a sandbox server and dispatch actions, so that flows, stores, screens
 * and requests are tested together. There a chosen offer and a reserve card become a pair,
 * material fills the slots, and a confirmed popup sends the exchange, which ends on the result
 * screen or back in the list.
 */
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Navigation/PlayerExchangePopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeFlow.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"
#include "sandbox/Endpoints/AgentExchange.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/ClubTest.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Game {
namespace {

// Ids of offers that the sandbox serves. Tests look offers up by them instead of by place, so they
// have to agree with the sandbox's data.
constexpr auto SureOffer = "6500000000000000000000e1";
constexpr auto RiskyOffer = "6500000000000000000000e2";
constexpr auto OtherPlayersOffer = "6500000000000000000000e5";

// Fills in the minimum alone, which is where the lookup table reads the spid and the grade from.
Ref<Server::RequestAttribute> Attribute(std::string key, std::optional<std::int64_t> min) {
    return RefOf(Server::RequestAttribute{.Attribute = std::move(key), .Min = min});
}

/// An exchange request as the server shapes one: the card it takes, and the player it gives first.
Ref<Server::SpidAgentSummary> Offer(std::string id, std::vector<Ref<Server::RequestAttribute>> taken,
                                    std::optional<bool> bound, std::int64_t rewardSpid, std::size_t itemCount = 0) {
    // ItemCondition starts as an empty list and not as an absent one, because the loop below
    // pushes into it without a check. The reward player stands first, so reward items begin at the
    // second place.
    Server::AgentSubRequest step{.PlayerCondition = std::vector{RefOf(
                                     Server::RequestPlayerCondition{.Bound = bound, .Attributes = std::move(taken)})},
                                 .ItemCondition = std::vector<Ref<Server::RequestItemCondition>>{},
                                 .Reward = {RefOf(Server::AgentRewardItem{.Spid = rewardSpid, .Grade = 3})}};
    // Each round asks for one item and gives two of a code 50 higher. With itemCount 2 the step
    // takes 100 and 101 and gives 150 and 151.
    for (std::size_t item = 0; item < itemCount; ++item) {
        const auto code = static_cast<std::int64_t>(100 + item);
        step.ItemCondition->push_back(RefOf(Server::RequestItemCondition{.Itemcode = code, .Count = 1}));
        step.Reward.push_back(RefOf(Server::AgentRewardItem{.Itemcode = code + 50, .Count = 2}));
    }
    return RefOf(Server::SpidAgentSummary{.Id = std::move(id), .Subrequests = {RefOf(std::move(step))}});
}

using PlayerExchangeRules = Tests::EngineTest;

TEST_F(PlayerExchangeRules, OffersAreGroupedByTheCardTheyTakeAndMalformedOnesAreLeftOut) {
    // Offer "b" names its grade before its spid, so the attributes may come in either order. Four
    // offers must drop out: the one with an unknown attribute, the one whose reward player is 0,
    // the one with grade 0 and the one with a single attribute.
    const std::vector summaries{
        Offer("a", {Attribute("spid", 300100), Attribute("grade", 1)}, std::nullopt, 400100, 5),
        Offer("b", {Attribute("grade", 2), Attribute("spid", 300100)}, false, 400200),
        Offer("unknown", {Attribute("colour", 1), Attribute("grade", 1)}, false, 400300),
        Offer("bound", {Attribute("spid", 300100), Attribute("grade", 1)}, true, 400400),
        Offer("no reward player", {Attribute("spid", 300100), Attribute("grade", 1)}, false, 0),
        Offer("no grade", {Attribute("spid", 300100), Attribute("grade", 0)}, false, 400500),
        Offer("one attribute", {Attribute("spid", 300100)}, false, 400600),
        Offer("a again", {Attribute("spid", 300100), Attribute("grade", 1)}, false, 400700),
    };
    const auto table = AgentSystemHandler::BuildPlayerExchangeLookupTable(summaries);
    // The unknown attribute is expected to leave a log entry that names it.
    TakeLogs("colour");

    using Key = PlayerExchangeLookupTableKey;
    // Keys appear in the order in which they are first met. Offer "a" states no binding and lands
    // under the same key as "a again", so an absent binding counts as unbound here.
    ASSERT_EQ(table.Keys(), (std::vector{Key{300100, 1, false}, Key{300100, 2, false}, Key{300100, 1, true}}));
    const auto& first = table.at(Key{300100, 1, false});
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[0]->AgentSummary->Id, "a");
    EXPECT_EQ(first[1]->AgentSummary->Id, "a again");
    // The first four entries on each side; the reward player takes the first place of the rewards.
    EXPECT_EQ(first[0]->ConditionItems.size(), 4U);
    // The player has been taken out of the reward items, so the list starts with code 150, the
    // counterpart of item 100.
    EXPECT_EQ(first[0]->RewardItems.front(), (ExchangeItemData{150, 2}));
    // One player and five items make six rewards. The first four are the player and three items,
    // which leaves 3 here, while the condition side keeps 4 items.
    EXPECT_EQ(first[0]->RewardItems.size(), 3U);
    EXPECT_EQ(first[0]->ResultPlayerSpId, 400100);
    EXPECT_EQ(table.at(Key{300100, 2, false}).front()->ConditionPlayerGrade, 2);
    EXPECT_EQ(Key(300100, 1, true).ToString(),
              "PlayerExchangeLookupTableKey { SpId = 300100, Grade = 1, IsBound = True }");

    // Grade n sets bit n, so grades 1 and 2 give 0b010 and 0b100, together 0b110. Grade 1 occurs
    // both unbound and bound, but it is the same bit.
    const auto masks = AgentSystemHandler::BuildExchangeAgentSpIdToGradeMaskDictionary(table);
    EXPECT_EQ(masks.at(300100), 0b110U);
}

TEST_F(PlayerExchangeRules, AnOfferTakesOnlyACardOfItsPlayerGradeAndBinding) {
    // Takes spid 300100 at grade 3, unbound, and gives spid 400100 at grade 3.
    const PlayerExchangeData offer(Offer("a", {}, false, 400100), 300100, 3, false, 400100, 3, false);
    struct Case {
        const char* Name;
        std::int64_t Spid;
        std::int64_t Grade;
        bool Bound;
        bool IsTaken;
    };
    // Each refused card differs from the wanted one in a single property, so a comparison that is
    // dropped fails under its own name. A higher grade is refused like a lower one: the grade must
    // be equal, not just reached.
    const Case cases[] = {
        {"its card", 300100, 3, false, true},       {"a grade above", 300100, 4, false, false},
        {"a grade below", 300100, 2, false, false}, {"another player", 300200, 3, false, false},
        {"bound", 300100, 3, true, false},
    };
    PlayerList reserve;
    for (const auto& [name, spid, grade, bound, isTaken] : cases) {
        const auto card =
            RefOf(PlayerExpanded{.ServerPlayer = RefOf(Server::Player{.Spid = spid, .Grade = grade, .Bound = bound})});
        EXPECT_EQ(AgentSystemHandler::IsPlayerSuitableForExchange(*card, offer), isTaken) << name;
        if (!isTaken)
            reserve.push_back(card);
    }
    // The reserve holds the four refused cards. Between them they cover every property the offer
    // asks for, but no single card does.
    EXPECT_FALSE(AgentSystemHandler::IsExchangeAvailable(offer, reserve));
}

TEST_F(PlayerExchangeRules, AFailedExchangeReturnsTheCardOnlyWhenTheServerListsItNotAmongTheRemoved) {
    const auto card = RefOf(PlayerExpanded{.ServerPlayer = RefOf(Server::Player{.Id = "card", .Spid = 300100})});
    // "kept" carries an empty list and "unlisted" carries none. The first says that nothing was
    // removed, while the second says nothing about the card at all.
    Server::AgentSubmitResult kept{.Removedplayers = std::vector<Ref<Server::AgentRemovedPlayer>>{}};
    Server::AgentSubmitResult unlisted;
    Server::AgentSubmitResult taken{.Removedplayers = std::vector<Ref<Server::AgentRemovedPlayer>>{
                                        RefOf(Server::AgentRemovedPlayer{.Id = "card"})}};
    const auto returned = AgentSystemHandler::GetExchangeAgentRecoveredPlayers(kept, card);
    ASSERT_EQ(returned.size(), 1U);
    EXPECT_EQ(returned.front().Get(), card.Get());
    EXPECT_TRUE(AgentSystemHandler::GetExchangeAgentRecoveredPlayers(taken, card).empty());
    // No list at all returns nothing.
    EXPECT_TRUE(AgentSystemHandler::GetExchangeAgentRecoveredPlayers(unlisted, card).empty());
    EXPECT_TRUE(AgentSystemHandler::GetExchangeAgentRecoveredPlayers(kept, nullptr).empty());

    const std::vector<Server::AgentSubmitRequest::AgentItem> sent{{.Count = 2, .ItemId = "x", .SlotIndex = 0},
                                                                  {.Count = 1, .ItemId = "y", .SlotIndex = 1}};
    // The second record has an id that was sent, but from slot 0 and not slot 2. Id and slot must
    // both agree, so it is left out.
    const Server::AgentSubmitResult answer{
        .Returneditems = {RefOf(Server::AgentReturnedItem{.Itemid = "y", .Slotindex = 1}),
                          RefOf(Server::AgentReturnedItem{.Itemid = "x", .Slotindex = 2}),
                          RefOf(Server::AgentReturnedItem{.Itemid = "x", .Slotindex = 0})}};
    const auto items = AgentSystemHandler::GetExchangeAgentRecoveredItems(answer, &sent);
    ASSERT_EQ(items.size(), 2U);
    // The result follows the items as they were sent, slot 0 before slot 1, although the answer
    // lists slot 1 first.
    EXPECT_EQ(items[0]->Slotindex, std::optional<std::int64_t>(0));
    EXPECT_EQ(items[1]->Itemid, "y");
    EXPECT_TRUE(AgentSystemHandler::GetExchangeAgentRecoveredItems(answer, nullptr).empty());
}

TEST_F(PlayerExchangeRules, ASlotHoldsBackWhatItTookFromItsOwnStackOnly) {
    // The stacks share the item code and differ in id, so a count that went by code would hold
    // back too much from the second stack.
    const auto stack = [](std::string id, std::int64_t count) {
        return RefOf(ItemExpanded(RefOf(Server::Item{.Id = std::move(id), .Itemcode = 100, .Count = count}),
                                  RefOf(Server::StaticITEM{.ItemId = 100})));
    };
    const auto first = stack("first", 5);
    const auto second = stack("second", 5);
    OrderedMap<int, Ref<ExchangeMaterialSlotData>> slots;
    for (int index = 0; index < 3; ++index)
        slots[index] = RefOf(ExchangeMaterialSlotData(index));
    // Empty slots hold back nothing.
    EXPECT_EQ(AgentSystemHandler::ExchangeItemAvailableCount(*first, slots), 5);

    // Two conditions of one item: the first took 3 of the first stack, so the second can still take 3 of the other.
    slots.at(0)->SetMaterial(first, 3);
    EXPECT_EQ(AgentSystemHandler::ExchangeItemAvailableCount(*first, slots), 2);
    EXPECT_EQ(AgentSystemHandler::ExchangeItemAvailableCount(*second, slots), 5);
    slots.at(1)->SetMaterial(first, 2);
    // Both slots draw on the same stack: 3 and 2 use up its 5.
    EXPECT_EQ(AgentSystemHandler::ExchangeItemAvailableCount(*first, slots), 0);
    slots.at(0)->Clear();
    // Clearing slot 0 frees its 3, while slot 1 still holds 2 of the 5.
    EXPECT_EQ(AgentSystemHandler::ExchangeItemAvailableCount(*first, slots), 3);
}

// Signs in a user and loads the exchange offers before each test, so a test body can start at
// choosing an offer. The helpers read the live stores, and EditCard changes the server's side.
class PlayerExchangeTest : public Tests::ClubTest {
protected:
    // The stores and flows are registered before the sign-in and the request for the offers. The
    // request comes last because the flow that handles it must exist by then, and the tests expect
    // a filled lookup table.
    PlayerExchangeTest() {
        registry.RegisterStores<ItemsState, PlayerExchangeState>();
        registry.RegisterFlows<ItemsFlow, PlayerExchangeFlow>();
        SignIn();
        Do(OnPlayerExchangeRequestSpIdAgentSummaries{});
    }

    const PlayerExchangeState& Exchange() const { return StateOf<PlayerExchangeState>(); }

    // Searches the lookup table in the store and returns the very object held there, so tests can
    // compare it by pointer with the selected offer. An unknown id gives null.
    Ref<PlayerExchangeData> OfferOf(const std::string& id) const {
        for (const auto& [key, offers] : Exchange().PlayerExchangeLookupTable) {
            for (const auto& offer : offers) {
                if (offer->AgentSummary->Id == id)
                    return offer;
            }
        }
        return nullptr;
    }

    /// The copies of the card that a new account holds twice.
    PlayerList Spares() const {
        // Keeps the order of the user's cards, which is what "the first copy" means in the tests
        // below.
        PlayerList spares;
        for (const auto& card : Cards()) {
            if (card->SpId() == Sandbox::AgentExchange::DuplicateSpid())
                spares.push_back(card);
        }
        return spares;
    }

    void EditCard(const std::string& id, const std::function<void(Server::Player&)>& edit) {
        // The edit happens on the server, so the account is reloaded afterwards; without that the
        // stores would still show the card as it was.
        server.Run([&](Sandbox::Backend& host) { edit(Sandbox::Cards::Edit(host.Accounts().At(user.Id), id)); });
        ReloadAccount();
    }

    Ref<ItemExpanded> ItemOf(std::int64_t code) const {
        // A stack without an expiry is passed over, since material needs an expiry that lies
        // ahead. The result is null when no stack fits.
        for (const auto& item : StateOf<ItemsState>().ExpandedItems.Get()) {
            if (item->ItemCode() == code && item->ExpireTime())
                return item;
        }
        return nullptr;
    }
};

TEST_F(PlayerExchangeTest, AnOfferChosenInTheListPairsWithTheFirstUnlockedReserveCard) {
    ASSERT_EQ(Exchange().Summaries.size(), 5U);
    const auto offer = OfferOf(SureOffer);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->ConditionPlayerName.empty());
    // The two players taken and the four given, each once.
    EXPECT_EQ(Exchange().AutocompleteWhiteList.size(), 6U);

    // The first copy is locked.
    auto spares = Spares();
    ASSERT_EQ(spares.size(), 2U);
    // The copies came on top of the cards held before.
    std::size_t held = 0;
    server.Run([&](Sandbox::Backend& host) { held = Sandbox::Cards::All(host.Accounts().At(user.Id)).size(); });
    EXPECT_EQ(Cards().size(), held);
    EditCard(spares[0]->ServerPlayerId(),
             [](Server::Player& card) { card.Lockinfo = RefOf(Server::Lock{.LockedAt = DateTime(2026, 1, 1)}); });
    // Choosing an offer also looks for a card to go with it. The locked first copy is skipped and
    // the second one is taken.
    Do(PlayerExchangeListOnSummarySelectedAction{offer});
    ASSERT_TRUE(Exchange().MaterialPlayer);
    EXPECT_EQ(Exchange().MaterialPlayer->ServerPlayerId(), spares[1]->ServerPlayerId());
    EXPECT_EQ(Exchange().SelectedExchange.Get(), offer.Get());
    // An offer is held in one of two places: as selected once it has its card, or as preselected
    // while it waits for one. A successful pairing must leave the second empty.
    EXPECT_FALSE(Exchange().PreselectedExchangeData);
    EXPECT_EQ(screens.Requests.back(), ScreenNames::PlayerExchangePreparationScreen);
    ASSERT_TRUE(Exchange().RewardPlayer);
    EXPECT_EQ(Exchange().RewardPlayer->SpId(), offer->ResultPlayerSpId);

    // A copy in the registry is not handed in either.
    Do(PlayerExchangeAllMaterialsClearAction{});
    EditCard(spares[1]->ServerPlayerId(), [](Server::Player& card) { card.State = Sandbox::Cards::Registered; });
    Do(PlayerExchangeListOnSummarySelectedAction{offer});
    EXPECT_FALSE(Exchange().MaterialPlayer);
    // One copy is locked and the other registered, so no card is left to pair with and the offer
    // goes back to waiting.
    EXPECT_EQ(Exchange().PreselectedExchangeData.Get(), offer.Get());

    // An offer for a card the user lacks waits as preselected.
    Do(PlayerExchangeAllMaterialsClearAction{});
    const auto other = OfferOf(OtherPlayersOffer);
    Do(PlayerExchangeListOnSummarySelectedAction{other});
    EXPECT_FALSE(Exchange().MaterialPlayer);
    EXPECT_EQ(Exchange().PreselectedExchangeData.Get(), other.Get());
}

TEST_F(PlayerExchangeTest, TheListOffersAnExchangeOnlyForACardThatMayBeHandedIn) {
    const auto offer = OfferOf(SureOffer);
    // Builds the rows anew from the stores on each call, so it can be asked before and after the
    // cards are locked. It also gives false when the row is not found, which means the first check
    // proves the row exists.
    const auto sureRowAvailable = [&] {
        const DateTime now = registry.GetStore<SyncTimeState::Store>().SynchronizedDate();
        for (const auto& row : UI::PlayerExchangeListRows(
                 Exchange().PlayerExchangeLookupTable,
                 AgentSystemHandler::ExchangeableReservePlayers(*StateOf<PlayersState>().ExpandedPlayers.Get(), now),
                 {})) {
            if (row->ExchangeData->AgentSummary->Id == SureOffer)
                return row->IsExchangeAvailable;
        }
        return false;
    };
    EXPECT_TRUE(sureRowAvailable());
    // With both copies locked, the row offers no request, and a request from it pairs with no card.
    for (const auto& spare : Spares())
        EditCard(spare->ServerPlayerId(),
                 [](Server::Player& card) { card.Lockinfo = RefOf(Server::Lock{.LockedAt = DateTime(2026, 1, 1)}); });
    // The same offer is still listed, but the filter on the reserve now leaves it no card.
    EXPECT_FALSE(sureRowAvailable());
    // The action can be dispatched for a row that shows no available exchange, so the pairing has
    // to turn down the locked cards itself.
    Do(PlayerExchangeListOnSummarySelectedAction{offer});
    EXPECT_FALSE(Exchange().MaterialPlayer);
}

TEST_F(PlayerExchangeTest, ASearchForNamesInNoOfferSaysSoAndKeepsTheNames) {
    const std::string given = OfferOf(SureOffer)->ResultPlayerName;
    // One matching name is enough to keep the popup away, and the match ignores case.
    Do(PlayerExchangeOnSearchNamesUpdatedAction{{"nobody", Unicode::ToUpper(given)}});
    EXPECT_FALSE(screens.OpenedPopup<GenericInfoPopupConfig>());

    Do(PlayerExchangeOnSearchNamesUpdatedAction{{"nobody"}});
    const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupDescription, "$M_SPID_AGENT_LIST_SEARCH_EMPTY_DESC");
    EXPECT_EQ(Exchange().SearchPlayerNames, std::vector<std::string>{"nobody"});
    Answer<GenericInfoPopupConfig>();

    // The names outlive the failed search and the closed popup, and are forgotten on leaving the
    // list.
    Do(PlayerExchangeLeaveListScreen{});
    EXPECT_TRUE(Exchange().SearchPlayerNames.empty());
}

TEST_F(PlayerExchangeTest, APreselectedOfferIsPairedOnlyWithACardItTakes) {
    // Held for the whole test and handed in twice, so the two halves differ in the preselected
    // offer and not in the card.
    const auto spare = Spares().front();
    // The preselected offer takes another player: the card's own offers are offered in the popup.
    Do(PlayerExchangeListOnSummarySelectedAction{OfferOf(OtherPlayersOffer)});
    Do(PlayerExchangePairSelectRequestedAction{spare});
    const auto popup = screens.OpenedPopup<TargetExchangePlayerPairSelectPopupConfig>();
    ASSERT_TRUE(popup);
    // Two of the offers take this card. Place 1 is the risky one, as the check on the selected
    // offer shows.
    ASSERT_EQ(popup->ExchangeDatas.size(), 2U);
    Answer<TargetExchangePlayerPairSelectPopupConfig>({.SelectedExchangeData = popup->ExchangeDatas[1]});
    // The offer picked in the popup wins over the one that was preselected before.
    EXPECT_EQ(Exchange().SelectedExchange.Get(), OfferOf(RiskyOffer).Get());
    EXPECT_EQ(Exchange().MaterialPlayer.Get(), spare.Get());

    // One of the card's own offers, preselected while the card was in the registry, is taken without asking.
    Do(PlayerExchangeAllMaterialsClearAction{});
    // Both copies have to go into the registry. With one still free, choosing the offer would pair
    // at once and leave nothing preselected.
    for (const auto& copy : Spares())
        EditCard(copy->ServerPlayerId(), [](Server::Player& card) { card.State = Sandbox::Cards::Registered; });
    Do(PlayerExchangeListOnSummarySelectedAction{OfferOf(RiskyOffer)});
    ASSERT_TRUE(Exchange().PreselectedExchangeData);
    // Emptied so that the check below sees just what the pairing itself opens.
    screens.Requests.clear();
    Do(PlayerExchangePairSelectRequestedAction{spare});
    EXPECT_TRUE(screens.Requests.empty());
    EXPECT_EQ(Exchange().SelectedExchange.Get(), OfferOf(RiskyOffer).Get());
}

TEST_F(PlayerExchangeTest, ARewardCardBuiltForAPairThatIsNoLongerSelectedIsDropped) {
    // Dispatch without settling lets the clear arrive before the reward card is ready. Settle then
    // lets the work finish, and its result must not bring back a card for a pair that is gone.
    registry.Dispatch(PlayerExchangePairSelectedAction{Spares().front(), OfferOf(SureOffer)});
    registry.Dispatch(PlayerExchangeAllMaterialsClearAction{});
    Settle();
    EXPECT_FALSE(Exchange().RewardPlayer);

    registry.Dispatch(PlayerExchangePairSelectedAction{Spares().front(), OfferOf(SureOffer)});
    // The same card is paired twice in a row with different offers. The reward card has to belong
    // to the later pair.
    registry.Dispatch(PlayerExchangePairSelectedAction{Spares().front(), OfferOf(RiskyOffer)});
    Settle();
    ASSERT_TRUE(Exchange().RewardPlayer);
    EXPECT_EQ(Exchange().RewardPlayer->SpId(), OfferOf(RiskyOffer)->ResultPlayerSpId);
}

TEST_F(PlayerExchangeTest, SlotsFillWithTheRequiredCountAndAPairEmptiesThem) {
    const auto offer = OfferOf(OtherPlayersOffer);
    // The pair action takes the two as given, although this offer is meant for another player's
    // card. That lets the test reach an offer with two items without owning its card.
    Do(PlayerExchangePairSelectedAction{Spares().front(), offer});
    Do(PlayerExchangeMaterialSlotClickedAction{1});
    const auto popup = screens.OpenedPopup<PlayerExchangeItemSelectHalfPopupConfig>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ConditionItemData, offer->ConditionItems[1]);
    Answer<PlayerExchangeItemSelectHalfPopupConfig>({.SelectedItem = ItemOf(offer->ConditionItems[1].ItemCode)});
    // Held by reference, so the later checks read the slots as each action leaves them and not a
    // copy from this point.
    const auto& slots = Exchange().ExchangeMaterialItemsSlots;
    // The popup's answer names a stack but no count; the slot gets the count from the offer's
    // condition.
    EXPECT_EQ(slots.at(1)->SelectedItemCount, offer->ConditionItems[1].Count);

    // A slot beyond the offer's items opens nothing; one beyond the three slots changes nothing.
    screens.Requests.clear();
    Do(PlayerExchangeMaterialSlotClickedAction{2});
    // The slot at place 2 exists, but this offer has conditions for places 0 and 1 alone, so there
    // is nothing to choose for it.
    EXPECT_TRUE(screens.Requests.empty());
    Do(PlayerExchangeMaterialItemsSelectedAction{5, ItemOf(offer->ConditionItems[0].ItemCode), 1});
    EXPECT_EQ(slots.size(), 3U);

    Do(PlayerExchangePairSelectedAction{Spares().front(), OfferOf(SureOffer)});
    // The new offer has conditions of its own, so material chosen for the earlier one must not
    // stay. Both the stack and its count go back to empty.
    EXPECT_FALSE(slots.at(1)->SelectedItem);
    EXPECT_EQ(slots.at(1)->SelectedItemCount, 0);
}

TEST_F(PlayerExchangeTest, AnExchangeIsSentWithoutLivePerformanceDataAndTheClearKeepsItsResult) {
    const auto offer = OfferOf(SureOffer);
    Do(PlayerExchangeListOnSummarySelectedAction{offer});
    // Kept aside because a successful exchange clears the card from the state, and the request and
    // the submission are compared with it afterwards.
    const auto material = Exchange().MaterialPlayer;
    Do(PlayerExchangeMaterialItemsSelectedAction{0, ItemOf(offer->ConditionItems[0].ItemCode), 2});
    // A precondition of this test: with no live performance data loaded, the request must still go
    // out, with nothing after "lpver=".
    ASSERT_FALSE(StateOf<LivePerformanceState>().LpData);

    Do(PlayerExchangeSubmissionRequestedAction{});
    // A sure offer asks the plain question; cancelling sends nothing.
    ASSERT_EQ(screens.OpenedPopup<GenericInfoPopupConfig>()->PopupTitle, "$M_AGENT_REQUEST_SEND");
    Answer<GenericInfoPopupConfig>({.Action = InfoPopupAction::Canceled});
    EXPECT_TRUE(server.Requests("POST /agent/submit/{request}").empty());

    // Cancelling left the pair and the slot as they were, so the same exchange can be requested
    // again without choosing anything anew.
    Do(PlayerExchangeSubmissionRequestedAction{});
    Answer<GenericInfoPopupConfig>({.Action = InfoPopupAction::Confirmed});
    const auto sent = server.Requests("POST /agent/submit/{request}");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().Target, "/agent/submit/" + std::string(SureOffer) + "?lpver=");
    EXPECT_EQ(Json::Parse(sent.front().Body)["pids"][0].AsString(), material->ServerPlayerId());
    // The slot travels with the item because returned items are matched by slot as well as by id.
    EXPECT_EQ(Json::Parse(sent.front().Body)["items"][0]["slotIndex"].AsInt(), 0);

    const auto submission = Exchange().SubmissionData;
    ASSERT_TRUE(submission);
    EXPECT_TRUE(submission->SubmitResult->Success);
    EXPECT_EQ(submission->MaterialPlayer.Get(), material.Get());
    EXPECT_EQ(screens.Requests.back(), ScreenNames::PlayerExchangeResultScreen);
    // The clear after a success empties the pair and the slots. It spares the submission, which
    // was read just above, and the lookup table, so the list still has its offers.
    EXPECT_FALSE(Exchange().SelectedExchange);
    EXPECT_FALSE(Exchange().MaterialPlayer);
    EXPECT_FALSE(Exchange().PlayerExchangeLookupTable.empty());
    EXPECT_FALSE(Exchange().ExchangeMaterialItemsSlots.at(0)->SelectedItem);
}

TEST_F(PlayerExchangeTest, ARefusedExchangeShowsItsReasonAndLeadsBackToTheList) {
    const auto offer = OfferOf(SureOffer);
    Do(PlayerExchangeListOnSummarySelectedAction{offer});
    // No item in the slot: the server refuses.
    Do(PlayerExchangeSubmissionRequestedAction{});
    // The question is asked even though the slot is empty, so the refusal arrives as the server's
    // answer after the user has confirmed.
    Answer<GenericInfoPopupConfig>({.Action = InfoPopupAction::Confirmed});
    const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(popup);
    // The text key is built around the server's code, AGENT_CONDITION_NOT_MATCHED, the same code
    // that the log entry carries.
    EXPECT_EQ(popup->PopupDescription, "$M_AGENT_CONDITION_NOT_MATCHED");
    Answer<GenericInfoPopupConfig>();
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestListScreen);
    EXPECT_FALSE(Exchange().SelectedExchange);
    // A refused exchange stores no submission, so a result from it cannot be taken for a completed
    // one.
    EXPECT_FALSE(Exchange().SubmissionData);
    TakeLogs("AGENT_CONDITION_NOT_MATCHED");
}

TEST_F(PlayerExchangeTest, AnAnswerThatThePlayerFormChangedSaysSoAndLeadsBackToTheList) {
    // The answer reports success in its result field, but it also carries a CheckLPVersion
    // resource. That resource is what must turn it into the message about the changed form.
    server.Answer("POST /agent/submit/{request}", {.Body = R"({"result": true, "timestamp": 1,
                               "resources": [{"resource": "CheckLPVersion", "body": {}}]})"});
    const auto offer = OfferOf(SureOffer);
    Do(PlayerExchangeListOnSummarySelectedAction{offer});
    // The slot is filled just as in the exchange that succeeds, so the prepared answer is what
    // makes the difference here.
    Do(PlayerExchangeMaterialItemsSelectedAction{0, ItemOf(offer->ConditionItems[0].ItemCode), 2});
    Do(PlayerExchangeSubmissionRequestedAction{});
    Answer<GenericInfoPopupConfig>({.Action = InfoPopupAction::Confirmed});
    const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle, "$M_AGENT_MAIN_POPUP_TITLE");
    EXPECT_EQ(popup->PopupDescription,
              "Player form has changed since you chose your materials. Please choose them again.");
    Answer<GenericInfoPopupConfig>();
    EXPECT_EQ(screens.Requests.back(), ScreenNames::AgentSystemQuestListScreen);
    EXPECT_FALSE(Exchange().SubmissionData) << "the answer's result is not taken";
}

} // namespace
} // namespace VEXO::Game
