/*
 * Checks the texts that AgentSystemLocalization makes from the conditions of agent requests: team
 * totals, targets, player attributes, coaches and recruiters. The fixture registers the game's
 * configuration and a Localization, and the tests then compare finished strings, so a reworded
 * text fails them just as a changed rule does. The player values come asynchronously, and Value
 * waits for them; the other texts are returned directly.
 */
#include "Game/GameConfig.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/Localization.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
namespace Texts = AgentSystemLocalization;

class AgentConditionTextsTest : public EngineTest {
protected:
    // Members are built in the order they are declared, so the configuration is already registered
    // when Localization is made.
    GameConfig& config = Core::ServiceLocator::Register(GameConfig::Load());
    Localization& localization = Core::ServiceLocator::Emplace<Localization>();

    std::string Value(Server::RequestPlayerAttribute attribute, int id, int valueType, std::int64_t add = 0) {
        return Await(Texts::GetPlayerValueString(std::move(attribute), id, valueType, add));
    }
};

TEST_F(AgentConditionTextsTest, TeamTotalsSayOnlyTheBoundsTheyHave) {
    using Condition = Server::RequestTeamCondition;
    EXPECT_EQ(Texts::GetTeamHeaderAndCondition(Condition{.Type = 1, .Min = 100}),
              (Texts::HeaderAndCondition{"Total OVR", "at least 100"}));
    // A condition without bounds is empty in the plain text but reads "No limit" for a special
    // request. The special text shows "-" when there is no condition at all, and equal bounds such
    // as 7 and 7 as a single number.
    EXPECT_EQ(Texts::GetTeamHeaderAndCondition(Condition{.Type = 4}).Condition, "");
    EXPECT_EQ(Texts::GetTeamHeaderAndCondition(Condition{.Type = 3}), (Texts::HeaderAndCondition{"League: ", "-"}));
    EXPECT_EQ(Texts::GetDefaultTeamHeaderAndCondition(2), (Texts::HeaderAndCondition{"Team", "-"}));
    EXPECT_EQ(Texts::GetSpecialAgentTeamHeaderAndCondition(nullptr, 5).Condition, "-");
    const Condition exact{.Type = 5, .Min = 7, .Max = 7};
    EXPECT_EQ(Texts::GetSpecialAgentTeamHeaderAndCondition(&exact, 5).Condition, "7");
    const Condition open{.Type = 1};
    EXPECT_EQ(Texts::GetSpecialAgentTeamHeaderAndCondition(&open, 1).Condition, "No limit");
    // An unknown team type throws, whereas GetCoachTotalStrings answers an unknown type with an
    // empty pair.
    EXPECT_THROW(Texts::GetTeamHeaderAndCondition(Condition{.Type = 9}), std::exception);
}

TEST_F(AgentConditionTextsTest, ATargetNamesEachGroupAndEveryVipLevelFromItsLowestToTheTop) {
    using Server::TargetDetail;
    // The 5 is the top VIP level, so a lowest level of 3 lists the levels 3, 4 and 5 as VIP A, VIP
    // S and VIP S+.
    const auto target = [](TargetDetail detail) {
        return Texts::GetTargetStringValue({.Target = RefOf(std::move(detail))}, 5);
    };
    EXPECT_EQ(target({.TypeVip = true,
                      .TypeNewbie = true,
                      .TypeLevel = true,
                      .Vip = RefOf(Server::TargetDetail_Vip{3}),
                      .Level = RefOf(Server::TargetDetail_Level{10, 20})}),
              "VIP A, VIP S, VIP S+, New managers, Levels 10 to 20");
    // Equal ends give one level, not a range. In the next check "Everyone" takes the place of the
    // other groups, although the VIP flag is set too.
    EXPECT_EQ(target({.TypeLevel = true, .Level = RefOf(Server::TargetDetail_Level{10, 10})}), "Level 10");
    EXPECT_EQ(target({.TypeAll = true, .TypeVip = true, .Vip = RefOf(Server::TargetDetail_Vip{0})}), "Everyone");
}

TEST_F(AgentConditionTextsTest, PlayerValuesByValueType) {
    using Attribute = Server::RequestPlayerAttribute;
    constexpr int MinMax = 2;
    constexpr int BirthYear = 3;
    constexpr int Single = 1;
    // The added 1 moves both bounds of a skill: 5 to 5 becomes "6", and 3 to 7 becomes 4 to 8.
    // With years of birth it moves the single year, 1995 to 1996, but leaves the bounds of a range
    // as they came.
    EXPECT_EQ(Value(Attribute{.Attribute = "skillmove", .Min = 5, .Max = 5}, 6, MinMax, 1), "6");
    EXPECT_EQ(Value(Attribute{.Attribute = "skillmove", .Min = 3, .Max = 7}, 6, MinMax, 1), "4 or more up to 8");
    EXPECT_EQ(Value(Attribute{.Attribute = "birthdate", .Min = 1995, .Max = 2000}, 2, BirthYear, 1),
              "born 1995 or later up to 2000");
    EXPECT_EQ(Value(Attribute{.Attribute = "birthdate", .Min = 1995, .Max = 1995}, 2, BirthYear, 1), "1996");
    // The left foot is 2; anything else, an absent value included, is the right.
    EXPECT_EQ(Value(Attribute{.Attribute = "preferredfoot", .Min = 2}, 7, Single), "Left");
    EXPECT_EQ(Value(Attribute{.Attribute = "preferredfoot", .Min = 1}, 7, Single), "Right");
    EXPECT_EQ(Value(Attribute{.Attribute = "preferredfoot"}, 7, Single), "Right");
    EXPECT_EQ(Value(Attribute{.Attribute = "preferredposition", .Min = 222}, 8, Single), "MF");
    // A club condition without a value gives an empty text and not an error.
    EXPECT_EQ(Value(Attribute{.Attribute = "club"}, 11, Single), "");
    EXPECT_EQ(Texts::GetPlayerHeaderString(Attribute{.Attribute = "ovr"}, false), "OVR");
}

TEST_F(AgentConditionTextsTest, CoachAndRecruiterConditions) {
    using Coach = Server::RequestCoachAttribute;
    EXPECT_EQ(Texts::GetCoachConditionStrings(Coach{.Attribute = "trait", .Min = 3}),
              (Texts::HeaderAndCondition{"Trait level", "level 3"}));
    EXPECT_EQ(Texts::GetCoachConditionStrings(Coach{.Attribute = "grade", .Min = 2}),
              (Texts::HeaderAndCondition{"Total coach grade", "grade 2"}));
    // The type is shown as a word, while grades and levels keep their number.
    EXPECT_EQ(Texts::GetCoachConditionStrings(Coach{.Attribute = "type", .Min = 2}).Condition, "Special coach");
    EXPECT_EQ(Texts::GetRecruiterConditionStrings(Coach{.Attribute = "level", .Min = 4}).Condition, "level 4");
    EXPECT_EQ(Texts::GetCoachTotalStrings({.Type = 1, .Min = 7}),
              (Texts::HeaderAndCondition{"Total coach grade", "7 or more"}));
    EXPECT_EQ(Texts::GetCoachTotalStrings({.Type = 4, .Min = 7}), Texts::HeaderAndCondition{});
    // A record with nothing set gives an empty text too.
    EXPECT_EQ(Texts::GetRecruiterTotalStrings({}).Condition, "");
}

} // namespace
} // namespace VEXO::Tests
