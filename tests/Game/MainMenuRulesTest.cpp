/*
 * Checks two rules that depend on time: until which hour the manager mode stays closed, and which
 * surveys an account is offered. The first is a table of windows and hours; the second parses
 * surveys from JSON, builds their target conditions, then filters and sorts them.
 */
#include "Game/Handlers/MainMenu/ManagerModeTimeLimit.h"
#include "Game/Store/Survey/SurveyInfoState.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

// A window includes its start and excludes its end, so 9 to 12 closes hour 9 but not hour 12.
// Windows that touch or overlap count as one: 9 to 12 and 12 to 15 give 15 at hour 10. A start
// later than the end runs past midnight, so 22 to 2 covers 23 and 1. An empty result means open.
TEST(ManagerModeTimeLimit, AnHourIsClosedUntilItsWindowsEnd) {
    struct Case {
        std::vector<std::pair<int, int>> Windows;
        int Hour;
        std::optional<std::int64_t> Opening;
    };
    const Case cases[] = {
        {{}, 10, {}},
        {{{9, 12}}, 9, 12},
        {{{9, 12}}, 12, {}},
        {{{9, 12}, {12, 15}}, 10, 15},
        {{{10, 11}, {9, 14}}, 10, 14},
        {{{22, 2}}, 23, 2},
        {{{22, 2}}, 1, 2},
        {{{22, 2}}, 2, {}},
        {{{22, 2}, {2, 5}}, 0, 5},
    };
    for (const auto& [spans, hour, opening] : cases) {
        std::vector<Ref<Server::TimeFrame>> windows;
        for (const auto& [start, end] : spans)
            windows.push_back(RefOf(Server::TimeFrame{.End = end, .Start = start}));
        EXPECT_EQ(ManagerModeTimeLimit::ClosedUntil(windows, hour), opening)
            << testing::PrintToString(spans) << " at " << hour;
    }
}

TEST(SurveyHandler, OffersTheRunningSurveysOfAnAccountByWeight) {
    const auto info = ParseJson<Server::SurveyInfo>(R"({"surveys": [
        {"_id": "light", "weight": 5, "start_at": "2030-01-01T00:00:00Z", "end_at": "2030-01-09T00:00:00Z"},
        {"_id": "mine", "weight": 9, "start_at": "2030-01-01T00:00:00Z", "end_at": "2030-01-09T00:00:00Z",
         "target_condition": {"type": 1, "accountids": ["me"]}},
        {"_id": "nobody's", "start_at": "2030-01-01T00:00:00Z", "end_at": "2030-01-09T00:00:00Z",
         "target_condition": {"type": 1, "accountids": []}},
        {"_id": "unknown type", "weight": 5, "start_at": "2030-01-01T00:00:00Z", "end_at": "2030-01-09T00:00:00Z",
         "target_condition": {"type": 2}},
        {"_id": "starting now", "start_at": "2030-01-05T00:00:00Z", "end_at": "2030-01-09T00:00:00Z"}]})");

    // Surveys without a target condition are offered to everyone, but only by way of this step;
    // the last check passes an empty set and the same survey is for nobody.
    const auto conditions = SurveyHandler::BuildTargetConditions(info);
    const auto activeFor = [&](const std::string& accountId) {
        std::vector<std::string> ids;
        for (const auto& survey : SurveyHandler::SortSurveys(SurveyHandler::GetActiveSurveysForAccount(
                 info.Surveys, Server::Account{.Id = accountId}, DateTime::Utc(2030, 1, 5), conditions)))
            ids.push_back(survey->Id);
        return ids;
    };
    // An empty account list matches no one, while the unknown type 2 restricts no one. A survey
    // that starts at exactly the current time is not running yet. Equal weights keep their order,
    // so "light" precedes "unknown type".
    EXPECT_EQ(activeFor("me"), (std::vector<std::string>{"mine", "light", "unknown type"}));
    EXPECT_EQ(activeFor("Me"), (std::vector<std::string>{"light", "unknown type"})) << "ids are case-sensitive";
    EXPECT_FALSE(SurveyHandler::IsSurveyActiveForAccount(*info.Surveys[0], DateTime::Utc(2030, 1, 5),
                                                         Server::Account{.Id = "me"}, {}))
        << "a survey without a condition is for nobody";
}

} // namespace

} // namespace VEXO::Game
