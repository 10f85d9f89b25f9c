/*
 * Calls client methods against the scripted server and compares what arrives with literal text
 * made of the channel, the error handling, the verb, the path and the body. Check passes its cases
 * one by one to Describe, which holds the server's replies to find out whether a call waits in the
 * queue. The copying test reads the request's body as JSON instead. Where a call has to send
 * nothing, or more than one request, the expected text is a count.
 */
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/Agent/AgentApi.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Crafting/CraftingApi.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/Login/LoginApi.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Rest/Pia/PiaApi.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Rest/Trade/TradeApi.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/Rest/UserInfo/UserInfoApi.h"
#include "Game/Rest/WebMall/WebMallApi.h"
#include "tests/Game/Rest/ApiClientTest.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

/// What goes over the wire, against literal text: the sandbox shares the records, and would not notice a wrong key.
class ApiRequests : public ApiClientTest {
protected:
    struct Case {
        std::function<void()> Call;
        /// The request, after "queued" for that channel, "silent" or "quiet" for hiding all failures or refusals, and
        /// "read" for one that changes nothing though its verb is not GET.
        std::string_view Expected;
    };

    // A mismatch does not stop the loop, so one run shows the failures of the whole table. The
    // cases share one server, which is why Describe has to leave no request behind.
    void Check(std::initializer_list<Case> cases) {
        for (const auto& [call, expected] : cases)
            EXPECT_EQ(Describe(call), expected);
    }

private:
    // Tells the channels apart by blocking one of them. The server holds its replies, so the
    // filler request stays under way and a pushed call has to wait behind it, while a call outside
    // the queue reaches the server at once.
    std::string Describe(const std::function<void()>& call) {
        _server->Hold();
        Core::ServiceLocator::Get<Core::Rest::RestProvider>().PushGetAsync("/ahead-in-the-queue").Send().Forget();
        // Forgets the filler, so that whatever is in Requests after the call comes from the call
        // itself.
        _server->Requests.clear();
        call();
        // Has to be looked at before Release, which lets waiting requests through. A call that
        // sends nothing also leaves Requests empty, but then the count below is returned instead
        // of this text.
        std::string text = _server->Requests.empty() ? "queued " : "";
        _server->Release();
        Step(3);
        // Covers both no request and several: buying three cards gives "3 requests". TakeLines
        // also clears them away for the next case.
        if (_server->Requests.size() != 1)
            return fmt::format("{} requests", _server->TakeLines().size());

        // The flags are read from the request before TakeLines hands over its text.
        const ErrorHandlingConfig errorHandling = _server->Requests.front().ErrorHandlingConfig;
        // Hiding refusals alone reads "quiet", hiding network failures as well reads "silent".
        // Hiding network failures alone would leave no mark in the text.
        if (errorHandling.SuppressServerErrors)
            text += errorHandling.SuppressNetworkErrors ? "silent " : "quiet ";
        if (_server->Requests.front().IsRead)
            text += "read ";
        return text + _server->TakeLines().front();
    }
};

// Where a call ends in Send(), the client method returns a request for its caller to send; the
// others send by themselves. Note the spelling of keys, which differs between endpoints: the bind
// check takes "pubToken" and the bind itself "pubtoken". Account options travel as the texts
// "true" and "false", while Logout's body is a bare false. A missing token leaves its key out, and
// refreshing with an empty argument sends nothing.
TEST_F(ApiRequests, LoginAndAccount) {
    Check({
        {[] { ServerInfoApi().Ping().Send(); }, "silent GET /ping"},
        {[] { PatchApi().GetClientVersion(); }, "silent GET /m/client/patch?platform=android&version=1.2.3"},
        {[] { PiaApi().PutPiaAgreementConfirm(); }, "queued PUT /pia/agreement/confirm"},
        {[] { LoginApi().Logout(); }, "POST /logout false"},
        {[] { LoginApi().SecondPassVerify("o", "t", "1").Send(); },
         R"(silent POST /m/secondpass/verify {"owner":"o","pubToken":"t","secondpass":"1"})"},
        {[] { LoginApi().SecondPassChange("o", "1", "2").Send(); },
         R"(PUT /m/secondpass {"owner":"o","old":"1","new":"2"})"},
        {[] { LoginApi().CheckBindAccount("p", "t"); },
         R"(quiet POST /m/login/guest/bind/check {"pubid":"p","pubToken":"t"})"},
        {[] { LoginApi().CheckBindAccount("p", std::nullopt); },
         R"(quiet POST /m/login/guest/bind/check {"pubid":"p"})"},
        {[] { LoginApi().BindGuestAccount({.PubToken = "t"}); }, R"(POST /m/login/guest/bind {"pubtoken":"t"})"},
        {[] { AccountApi().ValidateUserAccountName({"Ada"}).Send(); }, R"(PUT /account/name {"name":"Ada"})"},
        {[] { AccountApi().SaveMatchEndNotification(false); },
         R"(POST /account/option {"categorymobile":{"pushformatch":"false"}})"},
        {[] { AccountApi().SaveMiitInfoExposure(true); },
         R"(POST /account/option {"categorypersonalinfo":{"subpersonalinfouser":"true"}})"},
        {[] { AccountApi().PutRosterUpdate(); }, "PUT /account/roster/update"},
        {[] { AccountApi().DwTokenRefresh({}); }, "0 requests"},
    });
}

/// Slot n holds the squad's card n at the given position.
Ref<Server::Tactic> TacticWithAllAt(int position, int slots) {
    // Positions is set to an empty list first, because the loop appends through it.
    Server::Tactic tactic{.Positions = std::vector<Ref<Server::Position>>()};
    for (int slot = 0; slot < slots; ++slot)
        tactic.Positions->push_back(RefOf(Server::Position{.Idx = slot, .Pos = position}));
    return RefOf(tactic);
}

TEST_F(ApiRequests, TeamsAndPlayers) {
    // Squad 2 of team t1 with captain a, kickers a and c, players a, b and c, and tactic 4. The
    // cases below change this one snapshot in different ways, so what differs in their bodies
    // comes from the call.
    const SquadSnapshot squad{"t1", 2, "a", {"a", "c"}, {"a", "b", "c"}, 4, TacticWithAllAt(0, 1)};
    // Player a is captain and kicker. Swapped with b from the bench, a hands both roles over: the
    // captain is b, the kickers are b and c, and the order is b, a, c. Swapped with c, who is
    // playing at LW, a stays on the field and keeps them: the captain is a, the kickers are a and
    // c, and the order is c, b, a.
    const SwappedPlayer captain{"a", PlayerPosition::ST};
    const Server::PlayerRolesUpdateRequest::BodyData roles{
        "a", {"b"}, {.Captain = RefOf(Server::PlayerRolesUpdateRequest::PlayerData{7})}};
    // UpdatePreset and SwapPlayers post to the same path but differ in two ways: the preset
    // includes the formation and is silent, whereas a swap omits it and lets its failures show. In
    // the role update the captain's log data goes under the key "caption", which is the spelling
    // on the wire.
    Check({
        {[&] { TeamApi().UpdatePreset(squad); },
         R"(queued silent POST /teamsquadlist/t1/2 {"formation":0,"captain":"a","kickers":["a","c"],)"
         R"("positions":[{"idx":0,"pos":0,"starting":[]}],"tactic_idx":4,"pids":["a","b","c"]})"},
        {[&] { TeamApi().SwapPlayers(squad, captain, {"b", PlayerPosition::SUB}); },
         R"(queued POST /teamsquadlist/t1/2 {"captain":"b","kickers":["b","c"],)"
         R"("positions":[{"idx":0,"pos":0,"starting":[]}],"tactic_idx":4,"pids":["b","a","c"]})"},
        {[&] { TeamApi().SwapPlayers(squad, captain, {"c", PlayerPosition::LW}); },
         R"(queued POST /teamsquadlist/t1/2 {"captain":"a","kickers":["a","c"],)"
         R"("positions":[{"idx":0,"pos":0,"starting":[]}],"tactic_idx":4,"pids":["c","b","a"]})"},
        {[] { TeamApi().UpdateTacticAndPreset("t1", 2, 4, 52); },
         R"(queued PUT /team/t1/tacticidx/52 {"tacticidx":4,"squadidx":2})"},
        {[] { TeamApi().SwapOutRegisteredPlayer("s1", "a", {{"s1", "b"}}); },
         R"(queued PUT /players/registry/replace {"currsquadid":"s1","out":"a","in":{"s1":"b"}})"},
        {[] { TeamApi().SaveTactic("t1", 2, 4, {.Defwidth = 5}, "u1"); },
         R"(queued PUT /team/t1/tactic/4 {"squad_idx":2,"tactic":{"defensivestyle":0,"defwidth":5,"defdepth":0,)"
         R"("offensivestyle":0,"offwidth":0,"offplayerinbox":0,"offcornerkick":0,"offfreekick":0,"teammentality":0},)"
         R"("copyFrom":"u1"})"},
        {[] { TeamApi().SaveTacticName("t1", 2, 4, "Press"); },
         R"(queued quiet PUT /teamsquadlist/t1/2/4/name {"name":"Press"})"},
        {[] { TeamApi().AppointClubManager("t1", 9); }, "queued PUT /team/t1/manager/9"},
        {[] { TeamApi().ResetCurrentCrest(); }, "queued POST /team/crestcode/reset {}"},
        {[] { TeamApi().MarkLockerRoomViewed(LockerRoomViewedType::Jersey); },
         R"(queued silent PUT /lockerroom/viewed {"type":2})"},
        {[] { TeamInfoApi().GetTeamProfileTeamSquadList("u1", 1, 2); }, "quiet GET /user/profile/team/u1/1/2"},
        {[] { PlayerApi().UnregisterPlayer("a"); }, "queued DELETE /players/registry/a"},
        {[] { PlayerApi().ReleasePlayers({}); }, R"(queued POST /players/delete {"pids":[]})"},
        {[] { PlayerLockApi().SetLockPassword({"1"}); },
         R"(queued silent POST /player/lock/password {"newpassword":"1"})"},
        {[&] { PlayerRoleApi().UpdatePlayerRole(roles, 2, "t1"); },
         R"(queued PUT /teamsquadlist/t1/2/role {"captain":"a","kickers":["b"],"logdata":{"caption":{"spid":7}}})"},
        {[] { LivePerformanceApi().UpdateStaticLivePerformance("w7"); }, "GET /static/LIVE_PERFORMANCE/CLIENT_w7"},
        {[] { ClubHouseApi().ResetPlayerIntensiveTraining("a", IntensiveMarketResetReason::Agent).Send(); },
         R"(POST /clubhouse/intensivetraining/reset {"playerid":"a","reason":4})"},
    });
}

// Own slots stand at 28 and the model's at 5, so the position in the body tells where a slot came
// from: slot 10 is copied from the model, and slot 11, on the bench, stays as it was. The
// formation stays 3 although the model has 8.
TEST_F(ApiRequests, CopyingALayoutKeepsTheOwnPlayersBenchAndFormation) {
    const SquadSnapshot own{.TeamId = "t1", .Tactic = TacticWithAllAt(28, 12)};
    own.Tactic->Formation = 3;
    const auto model = TacticWithAllAt(5, 12);
    model->Formation = 8;
    // Reversed, the model's list no longer follows its slot numbers: place 10 holds slot 1. The
    // body must still have slot 10 at place 10.
    std::ranges::reverse(*model->Positions);

    Await(TeamApi().CopyPreset("u1", *model, own, "4-4-2"));
    const Json body = _server->Requests.at(0).Value;
    EXPECT_EQ(body["positions"][10].Dump(), R"({"idx":10,"pos":5,"starting":[]})");
    EXPECT_EQ(body["positions"][11].Dump(), R"({"idx":11,"pos":28,"starting":[]})");
    EXPECT_EQ(body["formation"], 3);
    EXPECT_EQ(body["copyfrom"], "u1");
    // The snapshot names no captain, so the key has to be absent rather than empty.
    EXPECT_FALSE(body.Contains("captain"));
    // Ten slots are numbered 0 to 9, so the model lacks slot 10, which a copy needs. The exception
    // comes from the call itself, before anything is awaited.
    EXPECT_THROW(TeamApi().CopyPreset("u1", *TacticWithAllAt(5, 10), own, ""), std::out_of_range);
}

TEST_F(ApiRequests, TransferMarket) {
    // Too large for 64 bits, whose unsigned limit is about 1.8 times 10 to the 19th, so a price
    // that passed through a built-in integer would come out wrong. Buying one card sends it as
    // text, a bulk purchase as a bare number.
    const auto huge = BigInteger::Pow(10, 20);
    // The search filters depend on which ends are given. A highest grade of 5 alone becomes
    // grade=5, but with a lowest of 1 it becomes grade_min=1&grade_max=5; the same holds for ovr.
    // An offset of 0 is sent because it was set, while a limit without an offset is left out.
    // Looking up base prices or previewing coupons is a POST that changes nothing, hence "read".
    // Buying three cards sends three requests.
    Check({
        {[] { TransferApi().SetFavoritePlayer(100000001, 3); }, "queued silent PUT /trade/favorite/100000001/?grade=3"},
        {[] { TransferApi().GetPlayerBasePriceSummary(7, 3, true); },
         R"(queued quiet read POST /trade/baseprice?getlimit=true {"grades":[3],"spids":[7]})"},
        {[] { TransferApi().GetPlayerPrices({.Limit = 5}); }, "queued GET /trade/orders"},
        {[] { TransferApi().GetPlayerPrices({.GradeMax = 5, .OvrMin = 80, .Offset = 0}); },
         "queued GET /trade/orders?grade=5&ovr=80&offset=0"},
        {[] { TransferApi().GetPlayerPrices({{101, 102}, 1, 5, 80, 90, 50, 25, "w7"}); },
         "queued GET /trade/orders?lpver=w7&classids=101,102&grade_min=1&grade_max=5&ovr_min=80&ovr_max=90"
         "&offset=50&limit=25"},
        {[&] { TransferApi().BuyPlayer(3, huge, 7, 1, TransferOrderSource::Agent); },
         R"(queued POST /trade/buy {"grade":3,"price":"100000000000000000000","spid":7,"purchase_source":6})"},
        {[] { TransferApi().BuyPlayer(3, 1, 7, 3, TransferOrderSource::Search); }, "3 requests"},
        {[&] { TransferApi().BulkPurchasePlayers({.Count = 2, .PriceMax = huge, .GradeMin = 1}); },
         R"(queued POST /trade/buy/bulk {"count":2,"price_max":100000000000000000000,"grade_min":1})"},
        {[] {
             // The price stays text and the choices go out as numbers: place 4, sell type 1 and
             // price type 3. A changed enum value would show up here.
             TransferApi().SellPlayers({{"a", "900"}}, TransferOrderSellPlace::PlayerRegister,
                                       TransferOrderSellType::Bulk, TransferOrderSellPriceType::Base);
         },
         R"(queued POST /trade/sell {"players":[{"playerid":"a","price":"900"}],)"
         R"("order_place":4,"sell_type":1,"price_type":3,"bundle_id":""})"},
        {[] { TransferApi().CancelOrder({{"o1", 7}}, OrderType::Buy); },
         R"(queued silent PUT /trade/cancel {"order_infos":[{"orderid":"o1","spid":7}],"ordertype":1})"},
        {[] { TransferApi().GetPreviewCoupon(2, "o1", 900, {}); },
         R"(queued read POST /trade/sold/preview/coupon )"
         R"({"orders":[{"id":"o1","contract_price":900,"coupon_item_codes":[]}],"igr":false,"viplevel":2})"},
        {[] { TransferApi().ReceiveSold({{"o1"}, {"o2", "c1"}}, 2, false).Send(); },
         R"(queued PUT /trade/sold {"orders":[{"id":"o1"},{"id":"o2","coupon_itemid":"c1"}],"igr":false,"viplevel":2})"},
    });
}

TEST_F(ApiRequests, SpendingCards) {
    // The same card is both target and material below. As target it sends its base price, as
    // material just its id and grade.
    const auto priced = RefOf(Server::Player{.Id = "a", .Grade = 3, .BasePrice = "900"});
    // Without a base price, the scouter request has to send "0" rather than leave the key out.
    const auto unpriced = RefOf(Server::Player{.Id = "b", .Grade = 1});
    // The digits at the end of the id are read as a decimal number, so this one gives the event
    // code 42, not 66 as it would in hexadecimal.
    const auto boost = RefOf(Server::EventInstance{.Id = "000000000000000000000042"});
    const CraftOrder craft{.Target = priced, .Materials = {priced}, .BoostEvent = boost, .BpProtection = {"0"}};
    // The condition version 6 reaches the body when the last argument of UseScouter is true, and
    // is left out when it is false.
    const Server::Scouter scouter{.ScouterId = "s1", .ConditionVersion = 6};
    // Reward slots count from 0 in the call and from 1 on the wire: 0 is sent as 1, and 2 as 3.
    // Ids that become part of a path are escaped, so the slash in "r/1 ?" turns into %2F and
    // cannot start a new segment.
    Check({
        {[&] { CraftingApi().Craft(craft, "").value().Send(); },
         R"(queued POST /player/craft/ {"target":{"id":"a","grade":3,"baseprice":"900"},"mlist":[{"id":"a","grade":3}],)"
         R"("boost_event_codes":[42],"bp_protection":{"price":"0","rate":0},"bp_protection_event_codes":[]})"},
        {[] { CraftingApi().RetryCrafting("i1", "c1", "w7"); },
         R"(queued POST /player/craft/retry/w7 {"itemid":"i1","contextid":"c1"})"},
        {[&] { TradeApi().UseScouter(scouter, {unpriced}, false); },
         R"(queued silent POST /recycle/scouter/use/s1 {"material_players":[{"pid":"b","baseprice":"0"}]})"},
        {[&] { TradeApi().UseScouter(scouter, {}, true); },
         R"(queued silent POST /recycle/scouter/use/s1 {"condition_version":6,"material_players":[]})"},
        {[] { TradeApi().ReceiveRecycleReward("r1", 0); }, R"(queued POST /recycle/reward/r1 {"slot":1})"},
        {[] { TradeApi().ReceiveRecycleReward("r/1 ?", 2); }, R"(queued POST /recycle/reward/r%2F1%20%3F {"slot":3})"},
        {[] { TradeApi().UseScouter(Server::Scouter{.ScouterId = "../s"}, {}, false); },
         R"(queued silent POST /recycle/scouter/use/..%2Fs {"material_players":[]})"},
        {[] { AgentApi().GetRequests(); }, "queued GET /agent?types%5B%5D=0&types%5B%5D=1&types%5B%5D=3"},
        {[] { AgentApi().SavePinInfo({{"r1", true, 2}}); },
         R"(POST /agent/pin [{"requestid":"r1","pin":true,"order":2}])"},
        {[] {
             // The duration at the end does not show in the request. The list of coaches is set
             // but empty, and is sent as [].
             AgentApi().SubmitRequest(
                 "r1", "w7", {.ItemIds = {{{1, "i1", 5, 2}}}, .CoachIds = std::vector<std::string>(), .Repeat = 1},
                 5_s);
         },
         R"(silent POST /agent/submit/r1?lpver=w7 {"items":[{"count":1,"itemid":"i1","itemCode":5,"slotIndex":2,)"
         R"("MaterialsRequiredPerRepeat":0}],"coachids":[],"repeat":1})"},
    });

    // The craft order shares this event, so changing the id here changes the order too. An id with
    // letters among its digits gives no event code, and Craft then returns no request at all
    // instead of one without the boost.
    boost->Id = "65f1c0ffee00000000000042";
    EXPECT_FALSE(CraftingApi().Craft(craft, ""));
}

// Several calls here treat a zero or an empty argument in their own way. GetShop(0) drops the
// version from the address, yet GetShopInfo(0) sends ver=0, and its path ends in a slash. An empty
// category list and a missing start message are left out of the inbox request, where sort order 1
// means ascending and 2 does not. A purchase from MobileCash has no purchase_source, while one
// from TargetShop sends 9.
TEST_F(ApiRequests, ItemsAndShops) {
    Check({
        {[] { ItemsApi().GetInboxItems({}, 2); }, R"(queued read POST /inbox {"asc":false})"},
        {[] { ItemsApi().GetInboxItems({2, 3}, 1, "m1"); },
         R"(queued read POST /inbox {"category":[2,3],"asc":true,"from":"m1"})"},
        {[] { ItemsApi().OpenInbox("m1"); }, R"(queued quiet POST /inbox/open/m1 {"oid":"m1"})"},
        {[] { ItemsApi().UseCoachPack("i1", 2); }, R"(queued POST /item/i1/use/2 {"id":"i1"})"},
        {[] { ItemsApi().UseCandidatePlayerPack("i1", 1, "w7", {7}, "d1"); },
         R"(queued POST /item/i1/use/1/lp/w7 {"id":"i1","opts":{"curr":"d1","spids":[7]}})"},
        {[] { ItemsApi().GetPreUseInfo<Json>("specialcoach", 5); }, "queued GET /item/specialcoach/5/info"},
        {[] { ShopApi().GetShop(0); }, "queued GET /m/shop/info"},
        {[] { ShopApi().GetShop(5); }, "queued GET /m/shop/info?ver=5"},
        {[] { ShopApi().GetShopInfo(0); }, "queued GET /m/shop/info/?ver=0"},
        {[] { ShopApi().PostBuy(9, 2, 0, CashShopSource::MobileCash, 0).Send(); },
         R"(queued POST /m/shop/buy/9 {"count":2,"starpoint":0,"reason":0})"},
        {[] { ShopApi().PostBuy(9, 2, 0, CashShopSource::TargetShop, 1).Send(); },
         R"(queued POST /m/shop/buy/9 {"count":2,"starpoint":0,"reason":1,"purchase_source":9})"},
        {[] { ShopApi().PostMobileCashDelivery("p1", {"s", "-1", 990, "KRW"}).Send(); },
         R"(queued quiet POST /m/shop/mobilecash/delivery/p1 )"
         R"({"stamp_token":"s","ui_id":"-1","price":990,"currency_unit":"KRW"})"},
        {[] { VipSystemApi().SynchronizeVipState(VipSystemEventType::VipSystemAlreadyShownExpiredPopup, "2"); },
         R"(POST /account/premium {"type":3,"level":"2"})"},
        {[] { CouponApi().UseCoupon("GOAL").Send(); }, R"(queued silent PUT /m/coupon/use {"pin":"GOAL"})"},
        {[] { WebMallApi().PostVisitedEventTabs("t1", {}); },
         R"(POST /webmall/visited/eventtab {"tab_id":"t1","visited_banner_ids":[]})"},
        // A draw's refusal that its caller does not explain has the usual popup.
        {[] { WebMallApi().PostRollMulti("e1").Send(); }, R"(POST /webmall/roll/multi {"event_id":"e1"})"},
        {[] { WebMallApi().ReceiveAdditionalAccumulateReward("e1", 0); },
         R"(quiet POST /webmall/accumulate/reward/receive {"event_id":"e1","idx":0})"},
    });
}

TEST_F(ApiRequests, MatchesCoachesAndMenus) {
    // A fixed start, so that the guide's length comes from the difference alone: 1999 ms later has
    // to be sent as 1999, neither cut nor rounded to seconds.
    const DateTime shown(2025, 1, 1);
    // Some bodies are not objects. The new season notice sends the JSON text "false" in quotes,
    // unlike the bare false of Logout, and the trainer's growth is an array that keeps the order
    // given, trait 9 before trait 3. The guide requests take their versions from the fixture's
    // config.
    Check({
        {[] { MatchupApi().RequestMatchAbandonment(); }, R"(POST /match/end/mobile {"matchend":33})"},
        {[] { MatchupApi().StartManagerModeMatchup({.SquadId = 1, .TacticId = 4, .MatchType = 52}); },
         R"(POST /m/match/register/rank {"squadidx":1,"tacticidx":4,"teamcolors":[],"type":52})"},
        {[] { MatchupApi().CheckMatchState().Send(); }, "queued silent GET /match/state"},
        {[] { RankModeApi().PostManagerNewSeasonShowed(); },
         R"(queued POST /groupranked/managerleague/season "false")"},
        {[] { RankModeApi().Get2Vs2RankingTop100(-1).Send(); },
         "queued quiet GET /grouprankedleague/2vs2/champions/top100/-1"},
        {[] { TrainingCoachApi().UpdateTrainerCandidates({0, 2}, 350).Send(); },
         R"(queued POST /trainer/candidates {"ensure_level_team":[0,2],"coaching_point":350})"},
        {[] { TrainingCoachApi().FireTrainers({"c1"}).Send(); },
         R"(queued POST /trainer/delete {"trainerids":["c1"]})"},
        {[] { TrainingCoachApi().UnAssignAllForTrainer("c1"); }, "queued PUT /trainer/withdrawalall/c1"},
        {[] { TrainingCoachApi().SwapTrainer("c1", "c2", "s1"); },
         R"(queued PUT /trainer/exchange/c1/s1 {"targetid":"c2"})"},
        {[] { TrainingCoachApi().LevelUpTrainer("c1", {{9, 2}, {3, 5}}); },
         R"(queued PUT /trainer/growth/c1 [{"traitid":9,"level":2},{"traitid":3,"level":5}])"},
        {[] { TutorialApi().SendTutorialGuideStart({1203, GuidePlayType::Forced}).Send(); },
         R"(queued POST /m/playguide/start/1203 {"fired_by":0,"av_main":"1.2.3","av_resource":"45"})"},
        {[&] { TutorialApi().SendTutorialGuideFinish({1, {}, shown, shown + 1999_ms}).Send(); },
         R"(queued POST /m/playguide/end/1 {"av_main":"1.2.3","av_resource":"45","is_skip":false,"length":1999})"},
        {[] { SurveyApi().StartSurvey("s1").Send(); }, "POST /survey/start/s1"},
        {[] { UserInfoApi().GetUserSeasonHistory("u1", 3); }, "GET /user/profile/season/3/history/u1"},
        {[] { UserInfoApi().SaveProfileImage(7).Send(); }, R"(PUT /user/profile/icon {"code":7})"},
    });
}

TEST_F(ApiRequests, TextFromOutsideCannotChangeTheEndpoint) {
    // Escaping keeps a text inside its own segment or query value: "../account" stays one segment
    // as ..%2Faccount, and "w&x=1" stays the value of lpver instead of adding a parameter x. A
    // bare ".." has nothing to escape and would still mean the parent path, so nothing is sent.
    // News links arrive as whole paths and go out unchanged, but one starting with "@" could turn
    // what precedes it into user info and name another host, so it is not sent either.
    Check({
        {[] { UserInfoApi().GetUserProfileByName("A B/축?#"); },
         "silent GET /user/profile/name/A%20B%2F%EC%B6%95%3F%23"},
        {[] { UserInfoApi().GetUserProfileByName(".."); }, "0 requests"},
        {[] { InGameClubApi().GetClubInfo("../account").Send(); }, "GET /clubsystem/..%2Faccount/info"},
        {[] { TransferApi().GetOrderSummary(7, "w&x=1").Send(); }, "queued GET /trade/orders/7?lpver=w%26x%3D1"},
        {[] { NewsCenterApi().GetNewsDetailInfo("/news/5?lang=eng"); }, "GET /news/5?lang=eng"},
        {[] { NewsCenterApi().GetNewsDetailInfo("@elsewhere.example/"); }, "0 requests"},
        {[] { WebMallApi().GetURLBannerValidationResult("cup/../x", "b?1").Send(); },
         "GET /webmall/eventtab/cup%2F..%2Fx/banner/b%3F1/validate"},
        {[] { WebMallApi().GetUserInfo("../cup").Send(); }, "GET /webmall/user/..%2Fcup"},
    });
}

} // namespace
} // namespace VEXO::Game
