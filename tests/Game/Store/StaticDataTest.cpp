/*
 * Checks how static tables travel from the server to the state, and what is kept, asked for or
 * fallen back on along the way. Fetches go through StaticDataApi, StaticDataApiWrapper or the
 * RestProvider itself, whose decorator works with the DataBroker, and the tables then show up in
 * StaticDataState. Tests that need particular rows parse a table and dispatch its update action
 * themselves. The sandbox records the item requests, so several tests compare what was asked for
 * as well as what the state holds.
 */
#include "Core/Rest/Decorators.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Game/GameConfig.h"
#include "Game/Localization/Localization.h"
#include "Game/Rest/StaticData/StaticDataApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataFlow.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/VipSystem/VipSystemFlow.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto ItemsRoute = "POST /static/ITEMS/multi/lang/eng";

// Counts the errors it is handed and does nothing else, so a test can tell how many fetches
// failed.
struct CountingErrorHandler final : IApiErrorHandler {
    Task<> HandleError(ApiError) override {
        ++Count;
        return CompletedTask();
    }

    int Count = 0;
};

class StaticDataTest : public Tests::EngineTest {
protected:
    StaticDataTest() {
        ServiceLocator::Register(GameConfig::Load());
        ServiceLocator::Emplace<Localization>();
        ServiceLocator::Emplace<Core::DataBroker>();
        ServiceLocator::Emplace<Core::Rest::RestProvider>(
            server.Url(), 30_s, Core::Rest::RestDecorators{MakeRef<Core::Rest::DataBrokerDecorator>()});
        registry.RegisterStores<StaticDataState>();
        registry.RegisterFlows<StaticDataFlow>();
    }

    const StaticDataState::Store& Store() const { return registry.GetStore<StaticDataState::Store>(); }
    const StaticDataState& State() const { return Store().State(); }

    // Dispatches an update action as though its table had been downloaded. The structured binding
    // requires an action with exactly one member, whose type decides how the JSON is parsed.
    template <class Action>
    void Receive(std::string_view json) {
        Action action;
        auto& [table] = action;
        table = ParseJson<std::decay_t<decltype(table)>>(json);
        registry.Dispatch(action);
    }

    // Returns the bodies in the order the server lists them, so both the number of requests and
    // their keys can be checked.
    std::vector<std::string> ItemRequests() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests(ItemsRoute))
            bodies.push_back(request.Body);
        return bodies;
    }

    // Members are built in this order and before the constructor body, so server.Url() is ready
    // there, while api and wrapper already exist when the RestProvider is registered.
    Sandbox::TestSandbox server;
    Core::Store::StoreRegistry& registry = ServiceLocator::Emplace<Core::Store::StoreRegistry>();
    StaticDataApi& api = ServiceLocator::Emplace<StaticDataApi>();
    StaticDataApiWrapper& wrapper = ServiceLocator::Emplace<StaticDataApiWrapper>();
};

TEST_F(StaticDataTest, OneRequestLoadsEveryTableWithoutAWarning) {
    ASSERT_TRUE(Await(api.FetchStaticDataBulk()).IsSuccess);
    const Json urls = Json::Parse(server.Requests("POST /static/bulk/lang/eng").at(0).Body).Get("urls");
    EXPECT_EQ(urls.Size(), 58);
    EXPECT_EQ(urls[4], Json("/static/CONSTANTS/GLOBAL"));
    // The start-screen theme has a request of its own. The reply is not looked at here; the theme
    // is expected in the state afterwards, which shows that a plain GET reaches it too.
    Await(GetResult(ServiceLocator::Get<Core::Rest::RestProvider>().SendGetAsync("/static/THEME/STARTSCREEN")));
    Step();
    EXPECT_THAT(Logs(), IsEmpty());

    const auto& state = State();
    // Folds over the tables with &&, so one missing table fails the check without being named.
    const auto allArrived = [](const auto&... tables) { return (static_cast<bool>(tables) && ...); };
    EXPECT_TRUE(allArrived(
        state.AccountExpForClient, state.Boost, state.BoostEffects, state.ClubHouseInfo, state.ClubRankTableConfig,
        state.ClubRankTableDivisionConclusionReward, state.ClubRankTableDivisionLeague,
        state.ConfigClassActionShotPlayers, state.ConfigClassConfig, state.PlayerActionShotVersion, state.Constants,
        state.FanSatisfactionLv, state.FanStaticValues, state.FootballGroupCrest, state.FootballGroupJersey,
        state.GroupRankTableChampionsMatchWinReward, state.GroupRankTableConfig,
        state.GroupRankTableDivisionConclusionReward, state.GroupRankTable2Vs2Config,
        state.GroupRankTableManageModeChampionsLeague, state.GroupRankTableManageModeChampionsMatchWinReward,
        state.GroupRankTableManageModeConfig, state.GroupRankTableManageModeDivisionConclusionReward,
        state.GroupRankTableManageModeSeasonRewardDivision, state.GroupRankTableManageModeSeasonRewardRank,
        state.InstantItemIcon.Get(), state.StaticUgc, state.FeGuide, state.OwnerCreationTeamSelect,
        state.PlayerAttributeMapping, state.TeamOvrTactic, state.MaxTradeList, state.MobileManagerMode,
        state.PlayerCraftIcon, state.PlayerGrowth, state.PlayerCraftBasicForClient, state.PlayerCraftReward,
        state.PlayerCraftStaticValues, state.PlayerExpAdaptationExp, state.PlayerTrait, state.RecycleConfig,
        state.StadiumBasic, state.TeamColorBoostCategory, state.TeamColorBoostMissions, state.TeamColorBoostCompare,
        state.TeamColorBoosts, state.TeamManagement, state.TrainingCoachList, state.TrainingCoachTraits,
        state.UnitConversion, state.VipBenefits, state.VipSettings, state.BoundPlayerInfo, state.MultiItemUseBlackList,
        state.ContentsProbLink.Get(), state.Theme, state.TradeConfig, state.AgentEffectPresets));
    EXPECT_TRUE(state.FeatureSet["grouprankmode"].Contains("mobilemanager"));
    EXPECT_FALSE(state.FeatureSet["mobile"].Contains("block"));
    EXPECT_EQ(state.Theme->StartScreenAt(server.Now()), "default");
    EXPECT_EQ(state.MaxGrade(), 10);
    EXPECT_EQ(Store().GetSalaryCap(), 280);
    EXPECT_GT(Store().GetMultiOpenBundleSize(), 0);
    EXPECT_THAT(Store().GetOwnerCreationTeamSelectIds(), testing::Not(IsEmpty()));
    EXPECT_EQ(Store().GetStaticPlayerTraitById(10)->TraitName, "TRAIT_LEADER");
    // The lazy sequence walks the table as it stands when it is read, in the table's order.
    const auto traits = Store().GetTraitsEnumerable();
    const auto added = MakeRef<Server::StaticPLAYERTRAIT>();
    // The table is changed through the reference that the state holds, so the sequence taken above
    // sees the new row; the row is erased again to leave the table as it was.
    state.PlayerTrait->insert_or_assign("added", added);
    std::vector<Ref<Server::StaticPLAYERTRAIT>> walked(traits.begin(), traits.end());
    EXPECT_EQ(walked, Store().GetTraits());
    EXPECT_EQ(walked.back(), added);
    state.PlayerTrait->erase("added");
    // An unknown id throws, and so does a list that names the same trait twice.
    EXPECT_THROW(Store().GetCoachHiringCondition(99), KeyNotFoundError);
    EXPECT_THROW(Store().GetCoachTraits({"1", "1"}), ArgumentError);

    // A reset leaves these tables null, so the getters throw instead of giving a fallback, and
    // GetTraitsEnumerable throws at the call, before anything is walked. Items, by contrast, is an
    // empty table.
    registry.Reset();
    EXPECT_THROW(Store().GetSalaryCap(), NullReferenceError);
    EXPECT_THROW(Store().GetTraitsEnumerable(), NullReferenceError);
    EXPECT_TRUE(State().Items->empty());
}

TEST_F(StaticDataTest, EveryNameThatTheSandboxsRowsNeedIsTranslated) {
    const auto& localization = ServiceLocator::Get<Localization>();
    // A key without an entry and an entry with empty text both fail, since value_or turns the
    // first into the second.
    const auto expectText = [&](LocalizationTables table, const std::string& key) {
        EXPECT_NE(localization.GetStringFromTable(table, key).value_or(""), "") << key;
    };
    using enum LocalizationTables;
    const auto& rows = Sandbox::Tables::Rows();
    for (const auto& id : rows.Staticteamcolorboosts.Keys()) {
        expectText(TeamColorBoostNames, id);
        expectText(TeamColorBoostDescs, id);
    }
    for (const auto& id : rows.StaticstadiumBasic.Keys())
        expectText(StadiumNames, id);
    for (const auto& id : rows.StatictrainingcoachList.Keys())
        expectText(TrainingCoachNames, id);
    for (const auto& id : rows.StatictrainingcoachTraits.Keys())
        expectText(LanguageString, "TRAINING_TRAIT_NAME_" + id);
    // Traits name their text key in the row itself, whereas the tables above are looked up by the
    // row's id.
    for (const auto& trait : rows.Staticplayertrait.Values())
        expectText(LanguageString, trait->TraitDesc);
}

TEST_F(StaticDataTest, ItemRowsAreFetchedOnceAndBringThoseTheyReferTo) {
    const auto& overlay = ServiceLocator::Emplace<Core::UI::LoadingOverlayService>().IsOverlayActive();
    // The last argument asks for the loading overlay, which must be up as soon as the call
    // returns, before the task is awaited, and down once it has ended.
    const Task<> blocking = wrapper.FetchStaticItems(State().Items, {"100300002"}, true);
    EXPECT_TRUE(overlay.Value());
    Await(blocking);
    EXPECT_FALSE(overlay.Value());

    // Holds the table as it is now, with one row, to be checked again at the end.
    const StaticTable<Server::StaticITEM> before = State().Items;
    // 100300002 is held and 101700001 is given twice, so the request names just 101700001 and 404,
    // once each.
    Await(wrapper.FetchStaticItems(before, {"101700001", "100300002", "404", "101700001"}, false));
    // The rows refer to 100200002 and 102300001, which come with a further request. Together with
    // the two asked for by name that makes four; 404 has no row.
    ASSERT_TRUE(RunUntil([&] { return State().Items->size() == 4; }));
    // This row is held by now, so no request may follow; the extra steps give an unwanted one time
    // to show up.
    Await(wrapper.FetchStaticItems(State().Items, {"101700001"}, true));
    Step(5);

    EXPECT_THAT(ItemRequests(), ElementsAre(R"({"keys":["100300002"]})", R"({"keys":["101700001","404"]})",
                                            R"({"keys":["100200002","102300001"]})"));
    EXPECT_EQ(before->size(), 1) << "a held table is never changed";
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(StaticDataTest, ADownloadThatIsNotJsonKeepsTheTablesHeld) {
    const auto errors = MakeRef<CountingErrorHandler>();
    ServiceLocator::Register<IApiErrorHandler>(errors);
    ASSERT_TRUE(Await(api.FetchStaticDataBulk()).IsSuccess);
    // The tables held before the junk arrives; each round must leave them in the state.
    const auto icons = State().InstantItemIcon.Get();
    const auto constants = State().Constants;
    ASSERT_TRUE(icons && constants);

    // Three kinds of bad reply: text that is not JSON, nothing at all, and a broken object with an
    // error status.
    const std::vector<Sandbox::HttpReply> junk{{.Body = "<html>"}, {.Body = ""}, {.Status = 503, .Body = "{"}};
    for (const auto& reply : junk) {
        SCOPED_TRACE(reply.Body);
        const auto items = State().Items.Get();
        // The reply serves one request on each route, so the fetch after the loop gets the
        // ordinary answer.
        server.Answer("POST /static/bulk/lang/eng", reply, 1);
        server.Answer(ItemsRoute, reply, 1);
        EXPECT_FALSE(Await(api.FetchStaticDataBulk()).IsSuccess);
        Await(wrapper.FetchStaticItems(State().Items, {"101700001"}, false));
        Step(5);
        EXPECT_EQ(State().Items.Get(), items);
        EXPECT_EQ(State().InstantItemIcon.Get(), icons);
        EXPECT_EQ(State().Constants, constants);
    }
    // Three replies on two routes give six errors, one for each failed fetch.
    EXPECT_EQ(errors->Count, 6);

    // A key whose fetch failed must not stay marked as asked for, or this row could never arrive.
    Await(wrapper.FetchStaticItems(State().Items, {"101700001"}, false));
    EXPECT_TRUE(RunUntil([&] { return State().Items->contains("101700001"); })) << "the next need asks again";
    TakeLogs("Malformed JSON");
}

/// The VIP grades arrive with the account, often while the benefits' icons are still being fetched.
TEST_F(StaticDataTest, NewVipGradesKeepTheBenefitsIconsOnTheirWay) {
    registry.RegisterStores<VipSystemState>();
    registry.RegisterFlows<VipSystemFlow>();
    // Holds back the first items reply, so that the new grades come in while the icons are on
    // their way.
    server.Stall(ItemsRoute, 1);
    ASSERT_TRUE(Await(api.FetchStaticDataBulk()).IsSuccess);
    // The grades must not be dispatched before the request is out, or the overlap under test would
    // not happen.
    ASSERT_TRUE(RunUntil([&] { return !ItemRequests().empty(); }));

    registry.Dispatch(VipInformationUpdatedAction{});
    server.Heal();
    EXPECT_TRUE(RunUntil([&] { return State().Items->contains("101000001"); }));
    // The stalled request still delivers, and the grades do not cause a second one for the same
    // icons.
    EXPECT_EQ(ItemRequests().size(), 1u);
}

TEST_F(StaticDataTest, AnItemsUpdateConvertsDescriptionsAndFollowsEveryKindOfReference) {
    Ref<Server::StaticITEM> selected;
    const auto selection = Store().SelectItem("7").Subscribe([&](const auto& item) { selected = item; });
    Receive<ItemsUpdatedAction>(R"({"7": {"desc": "<em>Big</em>", "reward": {"id": 101},
        "reward_list": [{"item_id": 102}, {"item_id": 7}, {"item_id": 101}],
        "opts": {"required_item_id": 103, "randombox_rate": [{"item_id": 104}]}}})");
    // Read with no step in between, so subscribers are told during the dispatch, and the em tags
    // are i tags by then.
    EXPECT_EQ(selected->Desc, "<i>Big</i>");
    ASSERT_TRUE(WaitFor([&] { return !ItemRequests().empty(); }));
    Step(5);
    // The reward gives 101, the list 102, and the options 103 and 104. Item 7 is the row itself
    // and already held, and the second 101 is dropped, so one request covers the four.
    EXPECT_THAT(ItemRequests(), ElementsAre(R"({"keys":["101","102","103","104"]})"));
}

TEST_F(StaticDataTest, MissingConstantsHaveFallbacks) {
    Receive<ConstantsUpdatedAction>("{}");
    // A null limit counts like a missing one and gives 0.
    Receive<TeamManagementUpdatedAction>(R"({"registered_max_players": null})");
    EXPECT_EQ(Store().GetMaxPlayerOvr(), 150);
    EXPECT_EQ(Store().GetPlayerLockMaxTryCount(), 5);
    EXPECT_EQ(Store().GetMultiOpenMaxSelect(), 0);
    EXPECT_EQ(Store().GetSalaryCap() + Store().GetRegisteredMaxPlayers(), 0);

    Receive<ConstantsUpdatedAction>(R"({"MAX_FE_OVR": 0, "PLAYERLOCK_MAX_TRY_COUNT": -3})");
    // A stored 0 counts as a value and is used instead of the fallback of 150, while a try count
    // of -3 is turned down in favour of 5.
    EXPECT_EQ(Store().GetMaxPlayerOvr(), 0);
    EXPECT_EQ(Store().GetPlayerLockMaxTryCount(), 5);
}

TEST_F(StaticDataTest, SubscribersHearOnlyOfTheirOwnTables) {
    int rewardTables = 0;
    // WhereNotNull leaves out a table that has not arrived, so the count starts at the first real
    // table.
    const auto selection =
        Store().SelectDivisionRewardsTable().WhereNotNull().Subscribe([&](const auto&) { ++rewardTables; });
    Receive<GroupRankTableManageModeSeasonRewardDivisionUpdatedAction>("{}");
    // This table is not the one selected, so the count must stay at 1.
    Receive<ContentsProbLinkUpdatedAction>("{}");
    EXPECT_EQ(rewardTables, 1);
    Step();

    // Both actions carry tables that the state already holds. The link table leaves no mark, but
    // the items mark their group even so.
    registry.Dispatch(ContentsProbLinkUpdatedAction{State().ContentsProbLink});
    registry.Dispatch(ItemsUpdatedAction{State().Items});
    EXPECT_THAT(State().DirtyGroups(), ElementsAre("Items"));
}

} // namespace
} // namespace VEXO::Game
