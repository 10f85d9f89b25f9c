/*
 * Checks the search rules that need no store, database or server: values go into static functions
 * and the answers are compared, mostly over tables. The handler's part covers default ranges,
 * which filters count as active, how rows expand into levels, and which classes and team colour
 * types are listed. The last test covers how lists of names are split into sections by their first
 * letter.
 */
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Handler = TransferMarketHandler;
using Type = MinMaxFilterType;
using Bounds = TransferMarketConstants::FilterBounds;
// Shortens the tables of bounds. A test that brings in the names of PlayerAttributeId hides this
// one, and None there means an empty attribute slot.
constexpr std::optional<int> None;

// The check for an active filter gets the bounds after the defaults are filled in, not the stored
// values, so the two functions have to agree on what unset looks like.
TEST(TransferMarketSearchRules, RangesFallBackToTheirDefaultsAndKnowWhenTheyFilter) {
    struct Case {
        Type Type;
        std::optional<int> StoredMin, StoredMax;
        Bounds Expected;
        bool Active;
    };
    // What a missing bound becomes depends on the type: it stays empty for Ovr and Height, turns
    // into 1 for CraftLevel and -1 for FootAbility. CraftLevel counts as active even at its
    // default of {1, 1}. For FootAbility a bound of 0 filters no more than -1 does, so {-1, 0} is
    // inactive and {-1, 2} active.
    const Case cases[] = {
        {Type::Ovr, None, None, {None, None}, false}, {Type::Ovr, 85, None, {85, None}, true},
        {Type::Height, None, 190, {None, 190}, true}, {Type::CraftLevel, None, None, {1, 1}, true},
        {Type::CraftLevel, None, 5, {1, 5}, true},    {Type::FootAbility, None, None, {-1, -1}, false},
        {Type::FootAbility, 5, None, {5, -1}, true},  {Type::FootAbility, -1, 0, {-1, 0}, false},
        {Type::FootAbility, None, 2, {-1, 2}, true},
    };
    for (const auto& [type, storedMin, storedMax, expected, active] : cases) {
        const Bounds bounds = Handler::GetMinMaxFilterValues(type, storedMin, storedMax);
        EXPECT_EQ(bounds, expected) << static_cast<int>(type);
        EXPECT_EQ(Handler::IsMinMaxFilterActive(type, bounds), active) << static_cast<int>(type);
    }
}

TEST(TransferMarketSearchRules, TheLaterSlotOfAnAttributeWinsAndEveryTraitButNoneFilters) {
    using enum PlayerAttributeId;
    // Values belong to attributes by position. The third slot repeats the first one's attribute
    // and overrides it, and the {1, 2} of the empty slot is ignored.
    const auto attributes =
        Handler::GetAttributeFilterValue({Finishing, None, Finishing}, {{{80, -1}, {1, 2}, {70, 90}}});
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(attributes.at(Finishing), std::pair(70, 90));
    EXPECT_TRUE(Handler::GetAttributeFilterValue({None, None, None}, {}).empty());

    // -1 marks an empty slot, while 0 is a real trait, so a check for values above zero would miss
    // it.
    const std::pair<std::vector<int>, bool> traits[] = {
        {{-1, -1, -1}, false}, {{-1, 0, -1}, true}, {{12, -1, 35}, true}, {{}, false}};
    for (const auto& [selected, active] : traits)
        EXPECT_EQ(Handler::IsTraitsFilterActive(selected), active) << selected.size();
}

// Choosing every offered position restricts nothing, so it counts the same as choosing none.
TEST(TransferMarketSearchRules, PositionsFilterUnlessNoneOrAllAreChosen) {
    std::set<PlayerPosition> all(TransferMarketConstants::SearchPositions.begin(),
                                 TransferMarketConstants::SearchPositions.end());
    EXPECT_FALSE(Handler::IsPositionFilterActive({}));
    EXPECT_FALSE(Handler::IsPositionFilterActive(all));
    all.erase(PlayerPosition::GK);
    EXPECT_TRUE(Handler::IsPositionFilterActive(all));
    // A position that the search does not offer makes the set no larger than all.
    all.insert(PlayerPosition::LCB);
    // The set is back to its full size but still lacks GK, so comparing sizes alone would wrongly
    // turn the filter off.
    EXPECT_TRUE(Handler::IsPositionFilterActive(all));
}

TEST(TransferMarketSearchRules, RowsExpandByLevelAndRatingsKeepInclusiveBounds) {
    // Two rows at levels 1 to 3 give 2 x 3 = 6 pairs, with the levels running inside each row. The
    // row is an index, not a player id.
    const auto pairs = Handler::ExpandSearchRows(2, {1, 3});
    std::vector<std::pair<std::size_t, std::int64_t>> flat;
    for (const auto& pair : pairs)
        flat.emplace_back(pair.Row, pair.Grade);
    EXPECT_EQ(flat,
              (std::vector<std::pair<std::size_t, std::int64_t>>{{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}));
    // A minimum above the maximum gives an empty list; a count taken as 2 - 4 + 1 must not go
    // wrong here.
    EXPECT_TRUE(Handler::ExpandSearchRows(3, {4, 2}).empty());

    // -1 leaves a side open, so {-1, -1} lets a rating of 50 through. A bound itself is inside: 80
    // passes {80, -1} and 79 does not.
    const std::tuple<int, std::pair<int, int>, bool> ratings[] = {
        {80, {80, -1}, true},  {79, {80, -1}, false}, {90, {-1, 90}, true},
        {91, {-1, 90}, false}, {50, {-1, -1}, true},  {85, {80, 90}, true},
    };
    for (const auto& [ovr, range, inside] : ratings)
        EXPECT_EQ(Handler::IsOvrInRange(ovr, range), inside) << ovr;
}

} // namespace
} // namespace VEXO::Tests

namespace VEXO::Tests {
namespace {

using namespace Game;
using Handler = TransferMarketHandler;

// The letters of the query must appear in the name in order, but not side by side: "abc" is found
// in "A-B-C" and in "Abacus", while "Cab" has no c after its b. Signs are taken literally, so "(2"
// matches and a lone "[" simply finds nothing. An empty query matches every name.
TEST(TransferMarketSearchRules, ClassNamesMatchTheQueryInOrderWhateverTheCase) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"A-B-C", "abc", true},         {"Abacus", "abc", true}, {"Cab", "abc", false},
        {"Legends (2019)", "(2", true}, {"Icons", "[", false},   {"Anything", "", true},
    };
    for (const auto& [name, query, matches] : cases)
        EXPECT_EQ(Handler::MatchesClassQuery(name, query), matches) << name << " / " << query;
}

TEST(TransferMarketSearchRules, TeamColourTypesFollowTheCategoryUnlessATypeIsChosen) {
    constexpr int All = -1;
    constexpr int Affiliation = 0, Enhance = 1, Feature = 2;
    // A chosen type decides alone: "grade" is not listed under All, but is once type 3 is chosen,
    // and "club" drops out under type 1. Without one the category decides, so "relation" shows
    // under Feature and not under Affiliation. A type that is not known is not listed.
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"club", All, All, true},
        {"grade", All, All, false},
        {"normal", All, All, false},
        {"Relation", Affiliation, All, false},
        {"special", Affiliation, All, true},
        {"relation", Feature, All, true},
        {"nation", Feature, All, false},
        {"club", Enhance, All, false},
        {"grade", All, 3, true},
        {"club", All, 1, false},
        {"unknown", All, All, false},
    };
    for (const auto& [type, category, chosen, listed] : cases)
        EXPECT_EQ(Handler::IsTeamColorTypeListed(type, category, chosen), listed) << type << " " << category;

    // Enhance is left without an entry. Its answer is All alone, not the longer list stored under
    // All.
    OrderedMap<int, std::vector<int>> types;
    types.insert_or_assign(All, std::vector<int>{All, 0, 1, 2, 5});
    types.insert_or_assign(Feature, std::vector<int>{All, 5});
    EXPECT_EQ(Handler::TeamColorTypesOf(Feature, types), (std::vector<int>{All, 5}));
    // A category that the table of types lacks offers all of them, and nothing it cannot name.
    EXPECT_EQ(Handler::TeamColorTypesOf(Enhance, types), (std::vector<int>{All}));
}

// The search's lists of names put every name that begins with a letter first; digits, signs and the empty name follow
// them under "#", in every language.
TEST(TransferMarketSearchRules, SearchListsFileLetterNamesFirstAndTheRestUnderAHashAfterThem) {
    using UI::NameOrder;
    using Sections = std::vector<UI::IndexSection>;
    // Capitals make no difference, so "alba" and "Ash" share A, in that order. Under "#" the empty
    // name leads, then "1860" and "9ers". Korean names are filed by their first consonant, 광주
    // under ㄱ, and Chinese ones by the Latin initial of their reading, 北京 under B.
    const struct {
        const char* Language;
        std::vector<UI::NamedId> Names;
        Sections Expected;
    } cases[] = {
        {"eng",
         {{"Zell", 1}, {"1860", 2}, {"alba", 3}, {"", 4}, {"Ash", 5}, {"9ers", 6}},
         {{"A", {3, 5}}, {"Z", {1}}, {"#", {4, 2, 6}}}},
        {"kor", {{"수원", 1}, {"1FC", 2}, {"광주", 3}}, {{"ㄱ", {3}}, {"ㅅ", {1}}, {"#", {2}}}},
        {"chi", {{"3上海", 1}, {"北京", 2}}, {{"B", {2}}, {"#", {1}}}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UI::ArrangeByInitial(each.Names, each.Language, NameOrder::LettersFirst), each.Expected)
            << each.Language;
    // Ordered by name alone, the digits lead.
    EXPECT_EQ(UI::ArrangeByInitial({{"Zell", 1}, {"1860", 2}}, "eng").front().Header, "#");
}

} // namespace
} // namespace VEXO::Tests
