/*
 * Pins down the rules by which AgentSystemHandler classifies, counts, lists and labels requests.
 * Many checks start from one open request and change a single thing, so that a failure points at
 * one rule. The list test sends summaries through the filter, sort and pin handling, whose tick
 * boxes live in the static FilterDataMapper and outlast a single call. A fixed time is handed in
 * wherever a rule depends on the clock. The last tests cover label lookups and the text and
 * equality of AgentSubmissionData.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using enum AgentSummaryState;

// Fixed, so that cases which lie exactly on a boundary, such as a period ending now, give the same
// result on any day.
const DateTime Now = DateTime(2026, 6, 1, 12, 0, 0);

// Builds a request that GetAgentState reports as Enabled: it targets everyone, lies a day inside
// both ends of its period and has a limit record without counts. The nested records are new on
// each call, so a case may edit Limit in place without touching another case.
Server::AgentSummary OpenRequest() {
    return {.Subrequests = {RefOf(Server::AgentSubRequest{.Id = "s1"})},
            .Target = RefOf(Server::TargetDetail{.TypeAll = true}),
            .StartDate = Now.AddDays(-1),
            .EndDate = Now.AddDays(1),
            .Limit = RefOf(Server::AgentSummary_Limit{}),
            .Status = 3};
}

TEST(AgentSystemRulesTest, StateOfARequest) {
    // A case differs from the open request only by what Change does to it. Name is printed when
    // the state is wrong.
    struct Case {
        const char* Name;
        std::function<void(Server::AgentSummary&)> Change;
        AgentSummaryState Expected;
    };
    // The end of the period is exclusive, so an EndDate equal to Now is outdated. Status 1 is
    // outdated as well, while 2 and 3 pass.
    const Case cases[] = {
        {"open", [](auto&) {}, Enabled},
        {"ends now", [](auto& s) { s.EndDate = Now; }, Outdated},
        {"draft", [](auto& s) { s.Status = 1; }, Outdated},
        {"ready", [](auto& s) { s.Status = 2; }, Enabled},
        {"vip decides alone",
         [](auto& s) {
             // The vip floor 5 lies above the account's 2, while levels 1 to 99 would admit its
             // level 10. The expected NonTarget shows that a fitting level does not make up for
             // the vip level.
             s.Target = RefOf(Server::TargetDetail{.TypeVip = true,
                                                   .TypeLevel = true,
                                                   .Vip = RefOf(Server::TargetDetail_Vip{5}),
                                                   .Level = RefOf(Server::TargetDetail_Level{1, 99})});
         },
         NonTarget},
        {"vip at its floor",
         [](auto& s) {
             // The account's vip level 2 equals the floor, which is inclusive.
             s.Target = RefOf(Server::TargetDetail{.TypeVip = true, .Vip = RefOf(Server::TargetDetail_Vip{2})});
         },
         Enabled},
        {"level below",
         [](auto& s) {
             // The range starts at 11, one above the account's level 10.
             s.Target =
                 RefOf(Server::TargetDetail{.TypeLevel = true, .Level = RefOf(Server::TargetDetail_Level{11, 20})});
         },
         NonTarget},
        {"level at the top",
         [](auto& s) {
             // The upper end is inclusive too: level 10 passes a range of 1 to 10.
             s.Target =
                 RefOf(Server::TargetDetail{.TypeLevel = true, .Level = RefOf(Server::TargetDetail_Level{1, 10})});
         },
         Enabled},
        {"server limit overdrawn",
         [](auto& s) {
             // The remaining count can fall below zero; -3 has to read as used up, just like 0.
             s.Limit->ServerCount = 10;
             s.ServerRemainCount = -3;
         },
         ServerComplete},
        {"both limits used, server first",
         [](auto& s) {
             // ServerRemainCount stays at its default, which together with a limit of 10 reads as
             // nothing left. The user's own 2 of 2 is used up as well, so this case fixes which
             // state wins.
             s.Limit->ServerCount = 10;
             s.Limit->IndividualCount = 2;
             s.CurrentCount = 2;
         },
         ServerComplete},
        {"own limit used",
         [](auto& s) {
             // Without a server limit the user's own count decides: 2 of 2 is used up.
             s.Limit->IndividualCount = 2;
             s.CurrentCount = 2;
         },
         IndividualComplete},
        {"reset ahead", [](auto& s) { s.ResetAt = Now.AddSeconds(1); }, CooldownTime},
        {"reset now", [](auto& s) { s.ResetAt = Now; }, Enabled},
    };
    // Vip level 2 and level 10 sit exactly on the edges that the cases above probe; changing them
    // here changes what those cases prove.
    const AgentSystemHandler::Account account{.VipLevel = 2, .Level = 10};
    for (const auto& [name, change, expected] : cases) {
        // A new request for each case keeps the edits from adding up.
        auto summary = OpenRequest();
        change(summary);
        EXPECT_EQ(AgentSystemHandler::GetAgentState(summary, Now, account), expected) << name;
    }
}

TEST(AgentSystemRulesTest, RemainingCountsAndTheRewardOnTheRow) {
    auto summary = OpenRequest();
    // -1 means that there is no limit, which is what a limit record without counts gives on both
    // sides.
    EXPECT_EQ(AgentSystemHandler::GetIndividualRemainCount(summary), -1);
    EXPECT_EQ(AgentSystemHandler::GetServerRemainCount(summary), -1);
    summary.Limit->IndividualCount = 5;
    summary.CurrentCount = 7;
    // 5 allowed less 7 done would be -2. The result stops at 0, which also keeps it apart from the
    // -1 of an absent limit.
    EXPECT_EQ(AgentSystemHandler::GetIndividualRemainCount(summary), 0);

    // The first step has no reward yet, and that gives null rather than an error.
    EXPECT_EQ(AgentSystemHandler::GetDisplayRewardItem(summary), nullptr);
    const auto first = RefOf(Server::AgentRewardItem{.Itemcode = 1});
    const auto second = RefOf(Server::AgentRewardItem{.Itemcode = 2});
    summary.Subrequests.front()->Reward = {first};
    summary.Subrequests.push_back(RefOf(Server::AgentSubRequest{.Id = "s2", .Reward = {second}}));
    // CurrentStep is still unset here and reads the first step. Steps are counted from one, so 2
    // picks the second.
    EXPECT_EQ(AgentSystemHandler::GetDisplayRewardItem(summary), first);
    summary.CurrentStep = 2;
    EXPECT_EQ(AgentSystemHandler::GetDisplayRewardItem(summary), second);
    // A step past the last reads no step at all.
    summary.CurrentStep = 3;
    EXPECT_EQ(AgentSystemHandler::GetDisplayRewardItem(summary), nullptr);

    // A count of 0 is written bare although a colour is passed. A count above 0 is wrapped in the
    // colour as hex without its alpha: {0, 1, 0, 1} becomes 00FF00.
    EXPECT_EQ(AgentSystemHandler::GetLimitStringValue(0, 5, Color::White()), "0 / 5");
    EXPECT_EQ(AgentSystemHandler::GetLimitStringValue(3, 5, {0, 1, 0, 1}), "<color=#00FF00>3</color> / 5");
}

TEST(AgentSystemRulesTest, CurrencyRowsFollowTheCodesAndSkipWhatNamesNothing) {
    // Has a row for the silver card alone. The bronze card is unknown here, so its name in the
    // result must come from the held item.
    struct Tables final : IStaticTables {
        Ref<Server::StaticITEM> FindItemRow(const std::string& code) const override {
            return code == "100300002" ? RefOf(Server::StaticITEM{.ItemId = 100300002, .Name = "Silver card"})
                                       : nullptr;
        }
        StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON> InstantItemIconTable() const override {
            return {};
        }
        Ref<Server::StaticCLUBHOUSE_INFO> ClubHouse() const override { return nullptr; }
        StaticTable<Server::StaticPLAYERCRAFTREWARD> CraftRewards() const override { return {}; }
        Ref<Server::StaticUNIT_CONVERSION> UnitConversionRow() const override { return nullptr; }
    } tables;
    const auto bronze = [](std::int64_t count, std::optional<DateTime> expiry) {
        return RefOf(ItemExpanded(RefOf(Server::Item{.Itemcode = 100300001, .Count = count, .ExpireAt = expiry}),
                                  RefOf(Server::StaticITEM{.ItemId = 100300001, .Name = "Bronze card"})));
    };
    // Requests take only a stack whose expiry lies ahead: one without expiry, or past it, counts for none.
    const std::vector held{bronze(10, std::nullopt), bronze(4, Now.AddSeconds(-1)), bronze(25, Now.AddDays(60))};
    // 500 lies among the currencies' codes but names none; 999 is an item nobody has a row for.
    const auto rows = AgentSystemHandler::GetAgentCoinInfos(held, {100300002, 500, 100300001, 999},
                                                            Server::RawAccount_Currency{}, tables, Now);
    // Rows keep the order of the codes asked for, silver before bronze. Silver has a table row but
    // no stack, and so it stays in the list with a count of 0.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Name, "Silver card");
    EXPECT_EQ(rows[0].Count, 0);
    EXPECT_EQ(rows[1].Name, "Bronze card");
    // Of 10, 4 and 25 held, only the last stack has its expiry ahead, so the row shows 25 and not
    // 39.
    EXPECT_EQ(rows[1].Count, 25);
}

// Holds one category and a growing list of summaries for the listing test. The destructor resets
// the tick boxes, since a box left ticked would change the lists of a later test.
class AgentListTest : public testing::Test {
protected:
    ~AgentListTest() override { FilterDataMapper::Reset(); }

    // Adds a request in category normal whose id is also its title, so that an order by name can
    // be read from the ids. The state is handed in and not worked out from the record, so the two
    // may disagree on purpose. The returned summary shares its record with the list, which lets a
    // test edit the record after adding it.
    Ref<AgentSummaryExpanded> Add(std::string id, std::optional<bool> pin, std::optional<std::int64_t> order,
                                  AgentSummaryState state = Enabled, std::int64_t priority = 0) {
        auto record = RefOf(OpenRequest());
        record->Id = id;
        record->Title = id;
        record->Category = "normal";
        record->Priority = priority;
        const auto summary = RefOf(AgentSummaryExpanded(record, {.State = state, .CurrDate = Now}, 0, false));
        summary->SetPin(pin);
        summary->SetOrder(order);
        summaries.push_back(summary);
        return summary;
    }

    // Reduces the handler's list to ids. It reads the summaries as they are at the time of the
    // call, so an edit between two calls shows in the second.
    std::vector<std::string> Listed(const AgentQuestFilterAndSortSettings& settings = {}) const {
        std::vector<std::string> ids;
        for (const auto& summary :
             AgentSystemHandler::GetFilteredSortedPinnedAgentList(settings, category, summaries, Now))
            ids.push_back(summary->Id());
        return ids;
    }

    AgentCategoryExpanded category{RefOf(Server::AgentCategory{.Id = "normal"})};
    AgentSummaries summaries;
};

TEST_F(AgentListTest, PinsComeFirstInTheirOrderThenTheOpenRequestsByRank) {
    // Priority 9 is above the 5 of "high", yet this one is expected last: the state weighs more
    // than the priority.
    Add("cooling", false, 0, CooldownTime, 9);
    Add("low", std::nullopt, std::nullopt, Enabled, 1);
    Add("pinned-2", true, 2);
    Add("high", false, 0, Enabled, 5);
    // A pin holds its place whatever the state, so this NonTarget request still comes before the
    // open ones.
    Add("pinned-1", true, 1, NonTarget);
    // A pin without an order goes before order 1.
    Add("pinned-none", true, std::nullopt);
    Add("outdated", false, 0, Outdated, 99);
    // The state stays Enabled and only the end date moves. The request must still drop out, so the
    // list checks the period itself, and a pin does not save a request that has ended.
    Add("pinned-ended", true, 0)->Record()->EndDate = Now;
    Add("elsewhere", false, 0)->Record()->Category = "special";

    // The pins come first, then the enabled requests by priority, 5 before 1, then the one cooling
    // down. Of the nine added, "outdated", "pinned-ended" and "elsewhere" are gone, the last
    // because of its category.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"pinned-none", "pinned-1", "pinned-2", "high", "low", "cooling"}));

    // A filter bit counts only while its box is ticked, and a request without reward bits passes every filter.
    summaries[1]->Record()->RewardFilter = 2;
    // The places follow the Add calls: 1 is "low" and 3 is "high".
    summaries[3]->Record()->RewardFilter = 1;
    const AgentQuestFilterAndSortSettings byPlayers{.Filter = 1, .Sort = QuestListSortType::Normal};
    EXPECT_EQ(Listed(byPlayers).size(), 6U);
    FilterDataMapper::SetFilterDataIsCheck(true, QuestListFilterType::PlayerPack);
    // 3 is both pack types together and not a filter of its own. Ticking it must not throw, and it
    // must not change which requests pass.
    FilterDataMapper::SetFilterDataIsCheck(true, static_cast<QuestListFilterType>(3));
    // "low" carries bit 2 and the settings ask for bit 1, so it drops out. "high" carries bit 1
    // and stays.
    EXPECT_EQ(Listed(byPlayers), (std::vector<std::string>{"pinned-none", "pinned-1", "pinned-2", "high", "cooling"}));

    const AgentQuestFilterAndSortSettings byName{.Sort = QuestListSortType::Name};
    // These settings name no filter, so "low" is back although the box is still ticked. The name
    // orders only the requests that are not pinned, and it does so across states: "cooling" now
    // comes before "high".
    EXPECT_EQ(Listed(byName),
              (std::vector<std::string>{"pinned-none", "pinned-1", "pinned-2", "cooling", "high", "low"}));
}

TEST(AgentSystemRulesTest, ListLabelsByPlaceAndTheMissingEntriesNamedByType) {
    // Places 1 to 5 have labels. 0 and the places outside the list, here 6 and -1, share one key.
    const std::pair<int, const char*> filters[] = {{0, "M_AGENT_GROWTH_UX_LIST_009"},
                                                   {1, "M_AGENT_GROWTH_UX_LIST_004"},
                                                   {5, "M_AGENT_GROWTH_UX_LIST_008"},
                                                   {6, "M_AGENT_GROWTH_UX_LIST_009"},
                                                   {-1, "M_AGENT_GROWTH_UX_LIST_009"}};
    for (const auto& [position, key] : filters)
        EXPECT_EQ(AgentSystemHandler::GetAgentFilterStringByCategory(position), key) << position;
    // Place 5 lies past the last sort and falls back to the label of the first.
    const std::pair<int, const char*> sorts[] = {{1, "M_AGENT_GROWTH_UX_LIST_011"},
                                                 {2, "M_AGENT_GROWTH_UX_LIST_012"},
                                                 {4, "M_AGENT_GROWTH_UX_LIST_014"},
                                                 {5, "M_AGENT_GROWTH_UX_LIST_011"}};
    for (const auto& [position, key] : sorts)
        EXPECT_EQ(AgentSystemHandler::GetAgentSortStringByCategory(position), key) << position;

    // Gives the text of a KeyNotFoundError, or a fixed phrase if nothing is thrown, so that a
    // lookup which wrongly succeeds shows up as a difference in the text.
    const auto message = [](const auto& lookUp) {
        try {
            lookUp();
        } catch (const KeyNotFoundError& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([] { AgentSystemHandler::GetSortDataByCategory(QuestListSortType::None); }),
              "No SortData found for type: None");
    // A combined value has no entry, and the message spells it as the names of its bits.
    EXPECT_EQ(message([] { AgentSystemHandler::GetFilterDataByCategory(static_cast<QuestListFilterType>(3)); }),
              "No FilterData found for type: PlayerPack, CoachPack");
}

TEST(AgentSystemRulesTest, ASubmissionIsOneWithAnotherOnlyWhenTheyShareTheirResultAndMaps) {
    const auto result = RefOf(Server::AgentSubmitResult{.Requestid = "r7"});
    const auto players = RefOf(OrderedMap<int, std::string>{{0, "card-a"}, {2, "card-b"}});
    const AgentSubmissionData data(result, players, nullptr, nullptr);
    EXPECT_EQ(data.ToString(), "AgentSubmissionData { AgentSubmitResult = request r7, MaterialPlayers = {0: card-a, 2: "
                               "card-b}, MaterialItems = {}, MaterialCoaches = {} }");
    // The copy refers to the same result and maps, and equality compares those references, not the
    // entries behind them.
    AgentSubmissionData copy = data;
    EXPECT_EQ(copy, data);
    copy.MaterialPlayers = RefOf(*players);
    EXPECT_NE(copy, data) << "a map of the same entries is another map";
    EXPECT_NE(AgentSubmissionData(result, players, nullptr, nullptr), data) << "each absent map becomes a new one";
    const AgentSubmissionData items(
        nullptr, nullptr,
        RefOf(OrderedMap<int, Server::AgentSubmitRequest::AgentItem>{{1, {.Count = 3, .ItemCode = 9}}}), nullptr);
    // An item is written as its place, its code and its count, here 1, 9 and x3. A null result is
    // written as none.
    EXPECT_EQ(items.ToString(), "AgentSubmissionData { AgentSubmitResult = none, MaterialPlayers = {}, MaterialItems = "
                                "{1: 9 x3}, MaterialCoaches = {} }");
}

} // namespace
} // namespace VEXO::Game
