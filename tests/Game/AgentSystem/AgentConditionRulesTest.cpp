/*
 * Checks the rules by which AgentSystemHandler decides whether players, teams, coaches and items
 * meet the conditions of an agent request. Card and Attribute build small records in memory, and
 * the tests hand these straight to the handler's static functions, so no store, flow or server
 * takes part. Where one rule has many outcomes, a table of cases runs in a loop that prints the
 * case's name on failure. The tests share no state and need no order among themselves.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

// The id is made from the spid, so Card(1, 1) has the id "card1"; the test of removed cards relies
// on that. Leaving bound out gives a card whose flag is absent, which is not the same as one that
// says false.
Ref<PlayerExpanded> Card(std::int64_t spid, std::int64_t grade, std::optional<bool> bound = std::nullopt,
                         int overall = 80, int salary = 10) {
    SQLite::PlayerLp row;
    row.OverallRating = overall;
    row.Salary = salary;
    return RefOf(PlayerExpanded{.ServerPlayer = RefOf(Server::Player{
                                    .Id = "card" + std::to_string(spid), .Spid = spid, .Grade = grade, .Bound = bound}),
                                .DatabasePlayer = RefOf(std::move(row))});
}

// Values stays unset, so a condition that needs a list of values has to be built by hand, as the
// case "class in the list" does.
Ref<Server::RequestAttribute> Attribute(std::string key, std::optional<std::int64_t> min,
                                        std::optional<std::int64_t> max = std::nullopt) {
    return RefOf(Server::RequestAttribute{.Attribute = std::move(key), .Min = min, .Max = max});
}

TEST(AgentConditionRulesTest, APlayerAgainstAConditionByCategory) {
    const PlayerOvrCalculator calculator;
    // The two cards differ only in the bound flag, so the two cases that ask for a bound card can
    // differ in outcome only because of it.
    const auto unbound = Card(101000007, 3, false);
    const auto bound = Card(101000007, 3, true);
    struct Case {
        const char* Name;
        Ref<PlayerExpanded> Player;
        Server::RequestPlayerCondition Condition;
        AgentCategoryType Category;
        bool Expected;
    };
    // Both cards have grade 3, which lies within 2 to 4 and misses a minimum of 4. An empty list
    // of attributes is met in a normal request, yet a special one still fails when its condition
    // has no bound flag. The spid 101000007 begins with 101, which is in the list of 101 and 102;
    // the same 101 given as a minimum does not match, because a class is looked for in Values.
    const Case cases[] = {
        {"no attributes", unbound, {}, AgentCategoryType::Normal, true},
        {"an unknown key matches nothing",
         unbound,
         {.Attributes = {Attribute("traitid", 1)}},
         AgentCategoryType::Normal,
         false},
        {"grade in range", unbound, {.Attributes = {Attribute("grade", 2, 4)}}, AgentCategoryType::Normal, true},
        {"grade above", unbound, {.Attributes = {Attribute("grade", 4)}}, AgentCategoryType::Normal, false},
        {"special without bound flag", unbound, {.Attributes = {}}, AgentCategoryType::Special, false},
        {"special, bound as asked", bound, {.Bound = true}, AgentCategoryType::Special, true},
        {"special, unbound for a bound slot", unbound, {.Bound = true}, AgentCategoryType::Special, false},
        {"class in the list",
         unbound,
         {.Attributes = {RefOf(
              Server::RequestAttribute{.Attribute = "class", .Values = std::vector<std::int64_t>{101, 102}})}},
         AgentCategoryType::Normal,
         true},
        {"class without values", unbound, {.Attributes = {Attribute("class", 101)}}, AgentCategoryType::Normal, false},
        {"exchange by spid and grade",
         unbound,
         {.Bound = false, .Attributes = {Attribute("grade", 3), Attribute("spid", 101000007)}},
         AgentCategoryType::Exchange,
         true},
        {"exchange of another grade",
         unbound,
         {.Bound = false, .Attributes = {Attribute("grade", 5)}},
         AgentCategoryType::Exchange,
         false},
    };
    for (const auto& [name, player, condition, category, expected] : cases) {
        // An unknown key such as "traitid" has to come back as false here, although
        // StringToConditionAttribute throws for the same key.
        EXPECT_EQ(AgentSystemHandler::IsMatchingPlayerAndConditions(*player, condition, category, nullptr, calculator),
                  expected)
            << name;
    }
}

TEST(AgentConditionRulesTest, EveryAttributesNameReadsBackAsItselfAndAnUnknownOneIsRefused) {
    // Going through the enum's values means that an attribute added later is tested here too,
    // without a change to this test.
    for (const auto attribute : EnumValues<PlayerConditionAttribute>())
        EXPECT_EQ(
            AgentSystemHandler::StringToConditionAttribute(AgentSystemHandler::ConditionAttributeToString(attribute)),
            attribute)
            << EnumName(attribute);
    // The key and the enum's name can differ: "birthdate" reads as Birthrate. Upper and lower case
    // count as well, so "ovr" is read and "Ovr" is refused.
    EXPECT_EQ(AgentSystemHandler::StringToConditionAttribute("birthdate"), PlayerConditionAttribute::Birthrate);
    EXPECT_EQ(AgentSystemHandler::StringToConditionAttribute("ovr"), PlayerConditionAttribute::Ovr);
    EXPECT_THROW(AgentSystemHandler::StringToConditionAttribute("Ovr"), ArgumentError);
    EXPECT_THROW(AgentSystemHandler::StringToConditionAttribute("traitid"), ArgumentError);
}

TEST(AgentConditionRulesTest, TeamTotalsOverTheChosenPlayers) {
    using enum AgentRequestTeamConditionType;
    // Slot 2 is empty and adds nothing: the overalls give 80 + 70 = 150 and the grades 2 + 3 = 5.
    const OrderedMap<int, Ref<PlayerExpanded>> chosen{
        {0, Card(1, 2, false, 80)}, {1, Card(2, 3, false, 70)}, {2, nullptr}};
    const auto condition = [](AgentRequestTeamConditionType type, std::optional<std::int64_t> min) {
        return RefOf(Server::RequestTeamCondition{.Type = static_cast<std::int64_t>(type), .Min = min});
    };
    // Two conditions of one type are met only together, and team or league conditions have no entry.
    const std::vector conditions{condition(Ovr, 150), condition(Grade, 5), condition(Grade, 6), condition(League, 1)};
    const auto table = AgentSystemHandler::GetTeamConditionCheckTable(&conditions, &chosen);
    ASSERT_EQ(table.size(), 2U);
    // A total equal to the minimum meets it, as 150 does here. Grade 5 meets the condition of 5
    // but not that of 6, so the single entry for both says false and still reports the total 5.
    EXPECT_EQ(table.at(Ovr), (AgentSystemHandler::TotalCheck{true, 150}));
    EXPECT_EQ(table.at(Grade), (AgentSystemHandler::TotalCheck{false, 5}));

    // Without chosen players the salary entry is still made, with a total of 0 that misses the
    // minimum of 1. Without conditions the table is empty. A null pointer is thus a valid way to
    // say that either is absent.
    const std::vector salary{condition(Salary, 1)};
    EXPECT_EQ(AgentSystemHandler::GetTeamConditionCheckTable(&salary, nullptr).at(Salary),
              (AgentSystemHandler::TotalCheck{false, 0}));
    EXPECT_TRUE(AgentSystemHandler::GetTeamConditionCheckTable(nullptr, &chosen).empty());
}

TEST(AgentConditionRulesTest, CoachesAgainstTheirConditions) {
    const auto coach = [](std::int64_t grade, std::string type, OrderedMap<std::string, std::int64_t> traits) {
        return RefOf(Server::Trainer{.Type = std::move(type),
                                     .Grade = grade,
                                     .Train = RefOf(Server::Trainer_Train{.Traits = std::move(traits)})});
    };
    // Gives id "9" the type Trait1On1 and every other id the type 1, so that the coaches' traits
    // fall into two kinds.
    const AgentSystemHandler::TraitTypeLookup traitTypes = [](const std::string& id) -> std::optional<std::int64_t> {
        return id == "9" ? std::optional<std::int64_t>(AgentSystemHandler::Trait1On1) : std::int64_t{1};
    };
    const std::vector coaches{coach(3, "train", {{"9", 2}}), coach(4, "special_train", {{"1", 5}, {"9", 1}})};
    const auto total = [&](std::int64_t type, std::int64_t min) {
        return AgentSystemHandler::CheckTotalCoachCondition(
            &coaches, Server::RequestCoachTotalCondition{.Type = type, .Min = min}, traitTypes);
    };
    // Type 1 adds the grades, 3 + 4 = 7. Type 2 adds the levels of all traits, 2 + 5 + 1 = 8. Type
    // 3 adds only those that the lookup gives as Trait1On1, 2 + 1 = 3, which is one short of 4. A
    // type that the handler does not know gives a default TotalCheck and does not throw.
    EXPECT_EQ(total(1, 7), (AgentSystemHandler::TotalCheck{true, 7}));
    EXPECT_EQ(total(1, 8), (AgentSystemHandler::TotalCheck{false, 7}));
    EXPECT_EQ(total(2, 8), (AgentSystemHandler::TotalCheck{true, 8}));
    EXPECT_EQ(total(3, 4), (AgentSystemHandler::TotalCheck{false, 3}));
    EXPECT_EQ(total(9, 0), (AgentSystemHandler::TotalCheck{}));

    const auto meets = [&](const Server::Trainer& trainer, std::vector<Ref<Server::RequestCoachAttribute>> attributes) {
        return AgentSystemHandler::CheckIndividualCoachConditions(trainer, attributes, traitTypes);
    };
    // The coach of type "train" matches type 1, and its level 2 in trait "9" lies within 1 to 2.
    EXPECT_TRUE(meets(*coaches[0], {Attribute("type", 1), Attribute("trait1on1", 1, 2)}));
    // This coach has trait "9" at level 1 and fails all the same, so reaching the minimum is not
    // enough by itself.
    EXPECT_FALSE(meets(*coaches[1], {Attribute("trait1on1", 1)}));
    EXPECT_FALSE(meets(*coaches[1], {Attribute("type", 3)}));
    // Here the number is compared with the id of a trait, and this coach has the trait "1".
    EXPECT_TRUE(meets(*coaches[1], {Attribute("traitid", 1)}));
    EXPECT_FALSE(meets(*coaches[0], {Attribute("colour", 1)}));
}

TEST(AgentConditionRulesTest, WithoutItsListOfRemovedCardsAFailedSpecialRequestReturnsEveryCard) {
    const OrderedMap<int, Ref<PlayerExpanded>> submitted{{0, Card(1, 1)}, {1, Card(2, 1)}};
    Server::AgentSubmitResult result;
    // Whether the list is absent or empty, it names no card as lost, so both submitted cards come
    // back.
    EXPECT_EQ(AgentSystemHandler::GetSpecialAgentRecoveredPlayers(result, submitted).size(), 2U);
    result.Removedplayers.emplace();
    EXPECT_EQ(AgentSystemHandler::GetSpecialAgentRecoveredPlayers(result, submitted).size(), 2U);
    result.Removedplayers->push_back(RefOf(Server::AgentRemovedPlayer{.Id = "card1"}));
    // Cards are matched by id, and "card1" is the one in slot 0. The card left over sat in slot 1
    // and is now at index 0, so the result does not keep the slot numbers.
    const auto back = AgentSystemHandler::GetSpecialAgentRecoveredPlayers(result, submitted);
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0]->SpId(), 2);
}

TEST(AgentConditionRulesTest, RepeatsThatTheChosenQuantitiesAllow) {
    constexpr std::int64_t A = 11;
    constexpr std::int64_t B = 12;
    constexpr std::int64_t C = 13;
    const auto step = [](std::vector<std::pair<std::int64_t, std::int64_t>> conditions) {
        // Starts with an empty list, not an absent one, because push_back below goes through the
        // optional and needs a value there.
        Server::AgentSubRequest subRequest{.ItemCondition = std::vector<Ref<Server::RequestItemCondition>>{}};
        for (const auto& [code, count] : conditions)
            subRequest.ItemCondition->push_back(RefOf(Server::RequestItemCondition{.Itemcode = code, .Count = count}));
        return subRequest;
    };
    // MaterialsRequiredPerRepeat carries the whole quantity put into the slot, not the share of
    // one repetition: 10 of A at 2 a time make 5 repetitions.
    const auto chosen = [](std::vector<std::pair<std::int64_t, std::int64_t>> totals) {
        OrderedMap<int, Server::AgentSubmitRequest::AgentItem> slots;
        int slot = 0;
        for (const auto& [code, total] : totals)
            slots[slot++] = {.ItemCode = code, .MaterialsRequiredPerRepeat = total};
        return slots;
    };
    struct Case {
        const char* Name;
        Server::AgentSubRequest Step;
        std::optional<OrderedMap<int, Server::AgentSubmitRequest::AgentItem>> Chosen;
        AgentRepeatInfo Expected;
    };
    // The number of repeats is the highest that one chosen material allows, and the material
    // furthest behind is named with what it lacks for that number. With 10 of A at 2 and 9 of B at
    // 3, A allows 5 and B allows 3, so B lacks (5 - 3) * 3 = 6. A remainder is dropped: 11 of A at
    // 2 still give 5. A material that was not chosen counts as 0 repeats, so C lacks 5 * 3 = 15.
    const Case cases[] = {
        {"both enough", step({{A, 2}, {B, 3}}), chosen({{A, 10}, {B, 15}}), {5, true, 0, 0}},
        {"one behind", step({{A, 2}, {B, 3}}), chosen({{A, 10}, {B, 9}}), {5, false, B, 6}},
        {"a part of a repetition is none", step({{A, 2}, {B, 3}}), chosen({{A, 11}, {B, 15}}), {5, true, 0, 0}},
        {"one missing, owed every time", step({{A, 2}, {C, 3}}), chosen({{A, 10}}), {5, false, C, 15}},
        {"equal repeats behind: the earlier",
         step({{A, 1}, {B, 1}, {C, 1}}),
         chosen({{A, 2}, {B, 2}, {C, 5}}),
         {5, false, A, 3}},
        {"nothing chosen", step({{A, 2}}), std::nullopt, {1, false, 0, 0}},
        // A step that takes no items is sent once, and may be.
        {"no item conditions", step({}), std::nullopt, {1, true, 0, 0}},
    };
    // A case without chosen items passes a null pointer, not an empty map.
    for (const auto& [name, subRequest, selected, expected] : cases)
        EXPECT_EQ(AgentSystemHandler::GetRepeatInfo(subRequest, selected ? &*selected : nullptr), expected) << name;
}

} // namespace
} // namespace VEXO::Game
