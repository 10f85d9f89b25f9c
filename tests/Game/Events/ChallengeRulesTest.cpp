/*
 * Checks event and tutorial rules by calling the handlers' static functions directly on hand-made
 * data. EventOf parses a running mobile event from JSON text, and an EventRules case writes over
 * it just the fields that it is about. The cases that depend on time pass Now or an offset from
 * it, so they compare against one fixed instant. The guide cases parse a static row or fill a
 * TutorialState by hand.
 */
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Tutorial/TutorialHandler.h"
#include "Game/Store/Tutorial/TutorialState.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using namespace EventEnums;

const DateTime Now = DateTime::Utc(2030, 5, 10, 12);

/// A running mobile event, with `meta` written over it.
Ref<Server::EventInstance> EventOf(const std::string& id, int count, const std::string& meta) {
    // The defaults come first and `meta` last, so a key named in both, such as "status", has to be
    // read from its last mention. The text ends in a comma, so `meta` must hold at least one field
    // or the JSON is malformed.
    const auto defaults = R"("start_at": "2030-05-01T00:00:00.000Z", "end_at": "2030-06-01T00:00:00.000Z", "status": 2,
        "opts": {"platform": ["mobile"]}, "reward": [{"count": 2}, {"count": 5}], )";
    return RefOf(ParseJson<Server::EventInstance>(R"({"_id": ")" + id + R"(", "count": )" + std::to_string(count) +
                                                  R"(, "meta": {)" + defaults + meta + "}}"));
}

TEST(EventRules, TheStatusFollowsKindProgressPlatformAndVip) {
    using enum ClientEventStatus;
    // The rewards stand at 2 and 5: type 1 finishes at the first of them, type 2 at the last, so a
    // count of 4 still leaves it started. Type 4 stays started at 9, beyond both. With the values
    // {1, 200}, a true "201" closes the event, while a false one asks for nothing.
    const std::tuple<int, std::string, ClientEventStatus> cases[] = {
        {1, R"("event_type": 1)", Started},
        {2, R"("event_type": 1)", Finished},
        {4, R"("event_type": 2)", Started},
        {5, R"("event_type": 2)", Finished},
        {9, R"("event_type": 4)", Started},
        {0, R"("event_type": 6)", NotInCondition},
        {0, R"("event_type": 5, "status": 5)", NotStarted},
        {0, R"("event_type": 5, "opts": {"platform": ["pc"]})", NotInCondition},
        {0, R"("event_type": 5, "vip": {"201": true, "1": true})", NotInCondition},
        {0, R"("event_type": 5, "vip": {"201": false, "1": true})", Started},
    };
    for (const auto& [count, meta, status] : cases)
        EXPECT_EQ(EventsHandler::GetClientEventStatus(*EventOf("a", count, meta), {1, 200}), status) << meta;

    // The same vip map that closes an ordinary event lets a craft boost through, since matching
    // "1" alone is enough; with {0, 200} neither key matches.
    const auto boost = EventOf("a", 0, R"("event_type": 14, "vip": {"201": true, "1": true})");
    EXPECT_TRUE(EventsHandler::IsCraftBoostEventAvailable(boost, Now, {1, 200}));
    EXPECT_FALSE(EventsHandler::IsCraftBoostEventAvailable(boost, Now, {0, 200}));
}

TEST(EventRules, SortingDropsWhatHasEndedAndBreaksTiesByIdAsText) {
    // "ended" goes because its end equals Now, so the end instant is already outside the event.
    // "10" precedes "9" because ids compare as text. "both" has no order, just like "first", yet
    // follows the ordered events, and the finished one comes last although it was listed first.
    const EventList events{
        EventOf("done", 5, R"("event_type": 2)"),
        EventOf("both", 0, R"("event_type": 2, "opts": {"platform": ["pc", "mobile"]})"),
        EventOf("ended", 0, R"("event_type": 2, "end_at": "2030-05-10T12:00:00.000Z")"),
        EventOf("9", 0, R"("event_type": 2, "order": 1)"),
        EventOf("10", 0, R"("event_type": 2, "order": 1)"),
        EventOf("first", 0, R"("event_type": 2)"),
    };
    std::vector<std::string> ids;
    for (const auto& event : EventsHandler::GetSortedEvents(events, {}, Now))
        ids.push_back(event->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"first", "10", "9", "both", "done"}));
}

TEST(EventRules, ABurningWindowCountsDownOnlyWhileItIsOpen) {
    // Both ends are outside the window: at 12:00 the answer is zero, not 120 minutes, and at 14:00
    // the event no longer burns. At 12:30 the remainder is 90 minutes.
    const auto event = EventOf("a", 0, R"("burning_start": "2030-05-10T12:00:00.000Z",
                                          "burning_end": "2030-05-10T14:00:00.000Z")");
    EXPECT_EQ(EventsHandler::CheckBurningTime(*event, Now), 0_s);
    EXPECT_EQ(EventsHandler::CheckBurningTime(*event, Now + 30_min), 90_min);
    EXPECT_FALSE(EventsHandler::IsBurningEvent(*event, Now + 2_h));
}

TEST(EventRules, TheBestProtectionIsTheFirstOfTheHighestRateThatFits) {
    const auto protection = [](const std::string& id, const std::string& terms) {
        return EventOf(id, 1,
                       R"("event_type": 15, "craft_bp_protection": {"grade_min": 1, "grade_max": 5, )" + terms + "}");
    };
    // Every event here has count 1, so a limit of 1 is used up, while a limit of 0 means no limit.
    // For class 300 that leaves two rates of 50, and the earlier wins; class 7 also fits the 80.
    // Grade 6 is above grade_max, and the result then has an empty Definition.
    const EventList events{
        protection("used up", R"("discount_rate": 90, "limit_count": 1)"),
        protection("other class", R"("discount_rate": 80, "class_list": [7])"),
        protection("no limit", R"("discount_rate": 50, "limit_count": 0)"),
        protection("equal", R"("discount_rate": 50)"),
    };
    EXPECT_EQ(EventsHandler::GetBestCraftBpProtectionEventInstance(events, Now, 300, 5)->Id, "no limit");
    EXPECT_EQ(EventsHandler::GetBestCraftBpProtectionEventInstance(events, Now, 7, 5)->Id, "other class");
    EXPECT_FALSE(EventsHandler::GetBestCraftBpProtectionEvent(events, Now, 300, 6).Definition);
}

TEST(GuideRules, ARowIsReadStrictly) {
    // Names match by exact case and a repeated guide type is kept once. A vector needs exactly two
    // numbers split by a comma; anything else leaves the field unset and the step in place.
    const auto row = ParseJson<Server::StaticM_FEGUIDE>(R"({"guide_type": "select,Forced,forced,forced", "steps": [
        {"step": 1, "ui_type": "real", "mask_position": "10,20.5", "mask_size": "10,20,30", "anchor_type": "bottom"},
        {"step": 2, "ui_type": "Real", "mask_position": "10;20", "mask_size": "a,20"}]})");
    const auto guide = TutorialGuideInfo::From(row, 8);

    EXPECT_EQ(guide.GuideType, (std::vector{GuidePlayType::Select, GuidePlayType::Forced}));
    const auto& first = guide.Steps.at(0);
    EXPECT_EQ(first.MaskPosition, (Vector2{10, 20.5f}));
    EXPECT_EQ(first.AnchorType, StepAnchorType::Bottom);
    EXPECT_FALSE(first.MaskSize);
    const auto& second = guide.Steps.at(1);
    EXPECT_FALSE(second.UiType || second.MaskPosition || second.MaskSize);
}

TEST(GuideRules, OnlyForcedGuidesThatAreNotCompletedAreImposed) {
    TutorialState state;
    state.Guides[1] = {.GuideId = 1, .GuideType = {GuidePlayType::Forced}};
    state.Guides[2] = {.GuideId = 2, .GuideType = {GuidePlayType::Select}};
    state.Guides[3] = {.GuideId = 3, .GuideType = {GuidePlayType::Forced}};
    state.GuideStatus->Guides = {1, 3};

    EXPECT_EQ(TutorialHandler::GetUncompletedForcedGuides({3, 1, 2, 3}, state), std::vector<std::int64_t>{3});
    // Asking for Select does not drop the Forced guides 3 and 1. An id without a guide in the
    // state throws instead of being skipped.
    EXPECT_EQ(TutorialHandler::GetGuidesForTutorial({3, 1, 2}, state, GuidePlayType::Select).size(), 3u);
    EXPECT_THROW(TutorialHandler::GetGuidesForTutorial({4}, state, GuidePlayType::Select), KeyNotFoundError);
}

} // namespace
} // namespace VEXO::Game
