/*
 * Checks the draft pack's player filters as plain values, then how player cards from several
 * sources merge in the store. The card tests dispatch actions to a registry holding
 * ItemsPreOpenState and read the prices back from its card map. Because that map keeps the order
 * in which cards were added, comparing the price lists checks the order of the cards as well as
 * their prices.
 */
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackFlow.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"

#include "Game/Store/Items/ItemsPreOpenActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "tests/Support/EngineTest.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using P = PlayerPosition;

TEST(DraftPackFilters, RangesAreParsedCappedAndOrdered) {
    struct Case {
        const char* Min;
        const char* Max;
        int Lower;
        int Upper;
        FilterRange Expected;
    };
    // -1 marks an open end. Blank or partly numeric text such as "7x" gives -1, and a typed "-1"
    // stays open instead of being raised to the lower bound. Other numbers are capped first, so
    // "0" to "500" becomes 40 to 150. Two closed ends are swapped when reversed, but an open upper
    // end stays where it is: "30" to "" gives {40, -1}.
    const Case cases[] = {
        {"50", "45", 40, 150, {45, 50}}, {"30", "", 40, 150, {40, -1}},    {"", "200", 40, 150, {-1, 150}},
        {"", "", 40, 150, {-1, -1}},     {"0", "120", 1, 99, {1, 99}},     {"-1", "20", 1, 99, {-1, 20}},
        {"abc", "7x", 1, 99, {-1, -1}},  {"0", "500", 40, 150, {40, 150}},
    };
    for (const auto& [min, max, lower, upper, expected] : cases)
        EXPECT_EQ(DesignatedPlayerPackFlow::ValidateAndCapMinMax(min, max, lower, upper), expected)
            << "'" << min << "'..'" << max << "'";
    // Bounds that contradict each other are refused even when there is no text to cap.
    EXPECT_THROW(DesignatedPlayerPackFlow::ValidateAndCapMinMax("", "", 10, 5), ArgumentError);
}

TEST(DraftPackFilters, AGroupTogglesWholeAndAPositionAlone) {
    DesignatedPlayerPackState::DraftPlayersFilters filters;
    // A group that is partly selected is completed first; only when all five of its positions are
    // held does toggling it remove them. GK, in the same call, is flipped on its own.
    filters.Positions = {P::LB, P::CB};
    filters.TogglePositions({P::GROUP_DF});
    EXPECT_EQ(filters.Positions, (std::set{P::RWB, P::RB, P::CB, P::LB, P::LWB}));
    filters.TogglePositions({P::GROUP_DF, P::GK});
    EXPECT_EQ(filters.Positions, (std::set{P::GK}));
    // ST is named twice and so ends where it began, while GK was held and goes out.
    filters.TogglePositions({P::ST, P::GK, P::ST});
    EXPECT_TRUE(filters.Positions.empty());
}

TEST(DraftPackFilters, ClearingLeavesAnEmptyNameAndOpenFilters) {
    DesignatedPlayerPackState::DraftPlayersFilters filters{
        .NationId = 3, .TeamId = 4, .LeagueId = 5, .Positions = {P::GK}, .Ovr = FilterRange{50, 60}};
    filters.Clear();
    EXPECT_EQ(filters.Name, "");
    EXPECT_EQ(filters.NationId, -1);
    EXPECT_EQ(filters.TeamId, -1);
    EXPECT_EQ(filters.LeagueId, -1);
    EXPECT_TRUE(filters.Positions.empty());
    EXPECT_FALSE(filters.Ovr);
    EXPECT_FALSE(filters.Salary);
}

class DraftPackCardsTest : public Tests::EngineTest {
protected:
    DraftPackCardsTest() { registry.RegisterStores<ItemsPreOpenState>(); }

    static Ref<PlayerExpanded> Card(std::int64_t spid, std::optional<std::string> price) {
        return RefOf(
            PlayerExpanded{.ServerPlayer = RefOf(Server::Player{.Spid = spid, .BasePrice = std::move(price)})});
    }

    std::vector<std::optional<std::string>> Prices() const {
        std::vector<std::optional<std::string>> prices;
        for (const auto& [spid, card] : registry.GetState<ItemsPreOpenState>().ExpandedPlayersWithPrices)
            prices.push_back(card->ServerPlayer->BasePrice);
        return prices;
    }

    // Initialised before the constructor body runs, which is why the body can already register the
    // store through it.
    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(DraftPackCardsTest, ThePricedCardsWinWhicheverAnswerComesFirst) {
    // Card 9 is in the unpriced answer alone, which shows whether an answer was merged or replaced
    // the map.
    const DraftPackCards priced = {{7, Card(7, "700")}, {8, Card(8, "800")}};
    const DraftPackCards unpriced = {{7, Card(7, {})}, {8, Card(8, {})}, {9, Card(9, {})}};
    for (const bool pricedFirst : {true, false}) {
        // Empties the map, so that the second order does not start from the cards of the first.
        registry.Dispatch(ClearPreUseInfoAction{});
        if (pricedFirst)
            registry.Dispatch(UpdateExpandedPlayersForPreOpenSelectionAction{priced});
        registry.Dispatch(UnpricedDraftPackPlayersBuiltAction{unpriced});
        if (!pricedFirst)
            registry.Dispatch(UpdateExpandedPlayersForPreOpenSelectionAction{priced});
        // An unpriced answer adds only the cards that are missing, so 9 joins without a price and
        // 7 and 8 keep theirs. A priced answer replaces the whole map, so coming last it drops 9.
        const auto expected = pricedFirst ? std::vector<std::optional<std::string>>{"700", "800", std::nullopt}
                                          : std::vector<std::optional<std::string>>{"700", "800"};
        EXPECT_EQ(Prices(), expected) << (pricedFirst ? "priced first" : "unpriced first");
    }
}

TEST_F(DraftPackCardsTest, ASearchPricesTheHeldCardsInPlaceAndANominationKeepsTheFirstCard) {
    registry.Dispatch(UpdateExpandedPlayersForPreOpenSelectionAction{{{7, Card(7, {})}}});
    // Keeps a handle to the card itself. The price must be written into this same object, because
    // a replaced card would leave the handle without one.
    const auto held = registry.GetState<ItemsPreOpenState>().ExpandedPlayersWithPrices.at(7);
    registry.Dispatch(FilteredExpandedPlayersChangedAction{
        std::make_shared<const DraftPackCards>(DraftPackCards{{7, Card(7, "900")}, {5, Card(5, "500")}})});
    EXPECT_EQ(held->ServerPlayer->BasePrice, "900");
    // Card 7 is already held, so its "1" is ignored and "900" stays; card 5 is appended after it.
    registry.Dispatch(AddPlayerExpandedForDraftPlayerPackAction{Card(7, "1")});
    registry.Dispatch(AddPlayerExpandedForDraftPlayerPackAction{Card(5, "500")});
    EXPECT_EQ(Prices(), (std::vector<std::optional<std::string>>{"900", "500"}));
}

} // namespace
} // namespace VEXO::Game
