/*
 * Checks the static rules of VipSystemHandler: how a benefit's id and value become text, which
 * platform it belongs to, how the grades held add up, and who counts as a holder. Grade and
 * Effects build the static rows in memory, so no data store is loaded. The tests share no state
 * and can run in any order.
 */
#include "Game/Handlers/VipSystem/VipSystemHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

Ref<Server::StaticVIP_BENEFITS> Grade(OrderedMap<std::string, double> benefits) {
    return RefOf(Server::StaticVIP_BENEFITS{.Benefits = std::move(benefits)});
}

// Caps are keyed by effect id, and an id listed twice keeps its last cap.
Server::StaticRows<Server::StaticBOOST_EFFECTS> Effects(std::initializer_list<std::pair<std::string, double>> caps) {
    Server::StaticRows<Server::StaticBOOST_EFFECTS> effects;
    for (const auto& [id, cap] : caps)
        effects.insert_or_assign(id, RefOf(Server::StaticBOOST_EFFECTS{.EffectType = id, .MaxValue = cap}));
    return effects;
}

TEST(VipSystemHandler, DescribesABenefitAsARateOrAnAmountInEitherDesign) {
    struct Case {
        std::string Id;
        double Value;
        bool NewDesign;
        std::optional<std::pair<std::string, std::string>> KeyAndText;
    };
    // Rates are told in percent and amounts as they stand. 0.29 * 100 is just under 29 in doubles,
    // so cutting off the fraction would tell 28, while 0.125 must keep its half as 12.5. The new
    // design adds _2 to the value key and a plus to amounts, but no plus to rates.
    const Case cases[] = {
        {"BOOST_BP", 0.1, false, {{"BOOST_BP_VALUE", "10"}}},
        {"BOOST_BP", 0.1, true, {{"BOOST_BP_VALUE_2", "10"}}},
        {"BOOST_BP", 0.29, false, {{"BOOST_BP_VALUE", "29"}}},
        {"BOOST_BP", 0.125, false, {{"BOOST_BP_VALUE", "12.5"}}},
        {"BENEFIT_TRANSFERMARKET_FEE_RATIO", 0.3, false, {{"BENEFIT_TRANSFERMARKET_FEE_RATIO_VALUE", "30"}}},
        {"BOOST_TRADE", 3, true, {{"BOOST_TRADE_VALUE_2", "+3"}}},
        {"BOOST_TRADE", 3, false, {{"BOOST_TRADE_VALUE", "3"}}},
        {"BENEFIT_SPONSOR_MISSION_COUNT", 2, false, {{"BENEFIT_SPONSOR_MISSION_COUNT_VALUE", "2"}}},
    };
    for (const auto& [id, value, newDesign, keyAndText] : cases) {
        const auto data = VipSystemHandler::BenefitLocalizationKeys(id, value, true, "M_VIP_INFO_PC", newDesign, false);
        // An assertion, because the lines below dereference the result.
        ASSERT_TRUE(data) << id;
        EXPECT_EQ(data->SummaryKey, id + "_TITLE");
        EXPECT_EQ(std::pair(data->ValueKey, data->ValueAsAString), *keyAndText) << id << " " << value;
        EXPECT_EQ(data->PlatformKey, "M_VIP_INFO_PC");
    }
}

TEST(VipSystemHandler, LeavesOutWhatCannotApplyAndRefusesRetiredBenefits) {
    EXPECT_FALSE(VipSystemHandler::BenefitLocalizationKeys("BOOST_TRADE", 1, false, "", false, false));
    // The last argument alone decides here: with it true, the same call gives keys.
    EXPECT_FALSE(VipSystemHandler::BenefitLocalizationKeys("M_BENEFIT_WORLDTOUR_PLAYTIMES", 2, true, "", true, false));
    const auto forced =
        VipSystemHandler::BenefitLocalizationKeys("M_BENEFIT_WORLDTOUR_PLAYTIMES", 2, true, "", true, true);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->ValueAsAString, "+2");
    for (const char* retired : {"BENEFIT_EVENT", "BOOST_ENHANCEMENT_RATE"})
        EXPECT_THROW(VipSystemHandler::BenefitLocalizationKeys(retired, 1, true, "", false, false),
                     InvalidVipBenefitError);
}

TEST(VipSystemHandler, PlacesEachBenefitOnItsPlatform) {
    using enum VipAffectingPlatform;
    // An unknown id falls to PC. BENEFIT_EVENT still has a platform, though asking for its keys
    // throws.
    const std::pair<const char*, VipAffectingPlatform> cases[] = {
        {"BOOST_DIRECTOR", PC},  {"BOOST_OFFICE", PC},
        {"BOOST_TRADE", Both},   {"BENEFIT_TRANSFERMARKET_FEE_RATIO", Both},
        {"BENEFIT_EVENT", Both}, {"M_BENEFIT_WORLDTOUR_BUYTIMES", Mobile},
        {"SOMETHING_NEW", PC},   {"BENEFIT_SPONSOR_MISSION_COUNT", PC},
    };
    for (const auto& [id, platform] : cases)
        EXPECT_EQ(VipSystemHandler::GetBenefitPlatformByBoostEffectType(id), platform) << id;
}

TEST(VipSystemHandler, SumsTheGradesHeldPerEffectUpToItsCap) {
    using Sums = VipSystemHandler::EffectSums;
    // BOOST_BP sums to 0.1 + 0.05 = 0.15 and is cut to 0.12. BOOST_FAN has no row here and drops
    // out, and the world tour benefit is left out despite its cap of 9. The null grade adds
    // nothing.
    const auto effects = Effects({{"BOOST_PLAYER", 1}, {"BOOST_BP", 0.12}, {"M_BENEFIT_WORLDTOUR_PLAYTIMES", 9}});
    const auto top = Grade({{"BOOST_BP", 0.1}, {"BOOST_FAN", 0.2}, {"M_BENEFIT_WORLDTOUR_PLAYTIMES", 1}});
    const auto room = Grade({{"BOOST_BP", 0.05}, {"BOOST_PLAYER", 0.1}});
    EXPECT_EQ(VipSystemHandler::SumAllVipBenefits(top, nullptr, room, effects),
              (Sums{{"BOOST_PLAYER", 0.1}, {"BOOST_BP", 0.12}}));
    // Sums that cancel to zero leave no entry, rather than an entry of 0.
    EXPECT_EQ(
        VipSystemHandler::SumAllVipBenefits(Grade({{"BOOST_BP", 0.1}}), Grade({{"BOOST_BP", -0.1}}), nullptr, effects),
        Sums{});
    EXPECT_EQ(VipSystemHandler::SumAllVipBenefits(nullptr, nullptr, nullptr, effects), Sums{});
}

TEST(VipSystemHandler, CountsAnyGradeAsAHolder) {
    EXPECT_FALSE(VipSystemHandler::IsAnyVipHolder({}));
    EXPECT_TRUE(VipSystemHandler::IsAnyVipHolder({.VipLevel = 1}));
    EXPECT_TRUE(VipSystemHandler::IsAnyVipHolder({.MobileVipLevel = 201}));
    EXPECT_TRUE(VipSystemHandler::IsAnyVipHolder({.IsZyVipHolder = true}));
}

} // namespace
} // namespace VEXO::Game
