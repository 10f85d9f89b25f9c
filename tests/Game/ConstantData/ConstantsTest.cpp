/*
 * Pins the contents of the constant tables and the lookups built on them: pitch areas by position,
 * feature paths in a JSON table, instruction names packed into bits, work rates by mentality and
 * the attribute order for goalkeepers. The tests share no state and read static tables directly,
 * except for the feature test, whose FeatureSetHandler must be initialized before it can answer.
 * The two instruction tests complement each other: one fixes exact bit positions, the other walks
 * the menus and requires a bit for each option.
 */
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/ConstantData/FormationMap.h"
#include "Game/ConstantData/GlobalConstants.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/ConstantData/LocalizationConstants.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;

TEST(Constants, FieldAreasCoverThePitchPositionsOnly) {
    const auto& areas = FormationMap::NormalizedFieldAreas();
    EXPECT_EQ(areas.size(), PlayerConstants::PitchPositionCount);
    // A substitute has no place on the pitch, so the lookup throws instead of returning a default
    // area.
    EXPECT_THROW(areas.at(PlayerPosition::SUB), KeyNotFoundError);
    EXPECT_FLOAT_EQ(areas.at(PlayerPosition::RAM).CenterX, 0.675f);
    EXPECT_FLOAT_EQ(areas.at(PlayerPosition::RAM).CenterY, 0.65f);
}

TEST(Constants, AFeatureIsOnWhereverItsPathExists) {
    using namespace FeatureSetConstants;
    struct Case {
        const char* Table;
        std::string Feature;
        bool On;
    };
    // Only the presence of the last key counts, so false, null and 0 still switch a feature on.
    // The path starts at the root: "block" outside "mobile" is not found, and a plain true in
    // place of an object ends the search. Ids are matched by exact spelling, and a bare path
    // segment such as "mobile" is not an id.
    const Case cases[] = {
        {R"({"mobile": {"block": {"craft": false}}})", FeatureSetIdBlockCraft, true},
        {R"({"mobile": {"block": {"craft": null}}})", FeatureSetIdBlockCraft, true},
        {R"({"mobile": {"block": {"craft": null}}})", FeatureSetIdBlockItem, false},
        {R"({"mobile": {"block": true}})", FeatureSetIdBlockCraft, false},
        {R"({"block": {"craft": 1}})", FeatureSetIdBlockCraft, false},
        {R"({"mobile": {"block": {"item": 1}}})", "BlcokItem", true},
        {R"({"mobile": {"block": {"item": 1}}})", "BlockItem", false},
        {R"({"newscenter": {}})", FeatureSetIdNewsCenter, true},
        {R"({"newscenter": {}})", FeatureSetIdNewsCenterPersonal, false},
        {R"({"craft": {"bp_protection": 0}})", FeatureSetIdCraftBpProtect, true},
        {R"({"mobile": {}})", "mobile", false},
    };
    FeatureSetHandler features;
    try {
        features.CheckFeatureById(FeatureSetIdPlayerLock);
        ADD_FAILURE() << "a feature was answered before the table arrived";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "FeatureSet is not initialized");
    }
    for (const Case& test : cases) {
        // One handler serves all rows, so each call must replace the previous table; leftovers of
        // the first rows would turn the fourth one on.
        features.Initialize(Json::Parse(test.Table));
        EXPECT_EQ(features.CheckFeatureById(test.Feature), test.On) << test.Table << " " << test.Feature;
    }
}

TEST(Constants, InstructionsPackThirtyToAWord) {
    using InstructionConstants::Pack;
    EXPECT_THAT(Pack({"JOIN_THE_ATTACK", "FALSE9", "GK_RUSH_CONSERVATIVE"}), ElementsAre(1u | 1u << 28 | 1u << 29, 0));
    // Index 30 starts the second word at bit 0, and index 43 lands on its bit 13 (43 - 30).
    EXPECT_THAT(Pack({"GK_RUSH_NORMAL", "DROP_BACK_BETWEEN_DEFENDERS"}), ElementsAre(0, 1u | 1u << 13));
    // Names that stand for no instruction are skipped without an error, which is why the menu test
    // has to look for all-zero words.
    EXPECT_THAT(Pack({"NO_INSTRUCTION", "JUGGLE"}), ElementsAre(0, 0));
}

TEST(Constants, EveryMenuOptionCanBeSentToTheMatchServer) {
    using namespace InstructionConstants;
    for (const auto& menu : GROUPs()) {
        for (const auto& [code, options] : menu) {
            // The code must survive the round trip from text to index and back.
            EXPECT_EQ(AbbrTEXTs.at(InstructionToIndex().at(code)), code);
            for (const auto& option : options)
                EXPECT_THAT(Pack({option}), testing::Not(ElementsAre(0, 0))) << option;
        }
    }
}

TEST(Constants, MentalitySetsWorkRatesByLine) {
    // Mentality values count from one while the list of groups counts from zero.
    const auto& attacking = *Mentality::Groups().at(Mentality::Attacking - 1);
    EXPECT_EQ(attacking.size(), PlayerConstants::PitchPositionCount);
    EXPECT_THAT(attacking.at(PlayerPosition::LWB), ElementsAre(2, 2));
    EXPECT_THAT(attacking.at(PlayerPosition::LCB), ElementsAre(0, 0));
    EXPECT_THAT(attacking.at(PlayerPosition::LAM), ElementsAre(3, 2));
    EXPECT_THAT(attacking.at(PlayerPosition::RF), ElementsAre(3, 1));
}

TEST(Constants, GoalkeepersListTheirOwnAttributesFirst) {
    const auto& order = PlayerConstants::GoalKeeperPlayerStatisticsOrder;
    EXPECT_EQ(order.front(), PlayerAttributeId::GoalkeeperDiving);
    EXPECT_EQ(order.at(5), PlayerAttributeId::SprintSpeed);
    EXPECT_EQ(order.back(), PlayerAttributeId::Composure);
}

} // namespace
} // namespace VEXO::Game
