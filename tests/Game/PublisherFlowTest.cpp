#include "Game/Store/Publisher/PublisherFlow.h"

#include "Engine/Base/Files.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Sdk/AnalyticsSdkAdapter.h"
#include "Sdk/Local/LocalLog.h"
#include "Server/LoginRecords.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;

struct CountingSdk final : GameSdk {
    int Inits = 0;
    int Removals = 0;
    std::vector<std::string> Promotions;

    /// Fails the first time.
    Task<InitResult> Init() override { co_return InitResult{{++Inits == 1 ? 5 : 0}}; }
    void RemoveAccount() override { ++Removals; }
    Task<CommonResult> GetPromotion(std::string placementId) override {
        Promotions.push_back(placementId);
        co_return {};
    }
};

class PublisherFlowTest : public Tests::EngineTest {
protected:
    PublisherFlowTest() {
        ServiceLocator::Register(GameConfig::Load());
        ServiceLocator::Emplace<Localization>();
        registry.RegisterStores<PublisherState>();
        registry.RegisterFlow(MakeRef<PublisherFlow>(sdk));
    }
    ~PublisherFlowTest() override { registry.UnregisterAll(); }

    void Answer(InfoPopupAction action) { screens.ClosePopup<GenericInfoPopupConfig>({{}, action}); }

    Tests::FakeScreenManager& screens = Tests::FakeScreenManager::Install();
    Core::Store::StoreRegistry& registry = ServiceLocator::Emplace<Core::Store::StoreRegistry>();
    Ref<CountingSdk> sdk = MakeRef<CountingSdk>();
};

TEST_F(PublisherFlowTest, AFailedInitIsRetriedOnceItsPopupClosesAndASuccessIsKept) {
    registry.Dispatch(PubInitRequestAction{});
    Advance(1_s);
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>()->PopupDescription.ends_with(" (5)"));
    EXPECT_EQ(sdk->Inits, 1);
    Answer(InfoPopupAction::Confirmed);
    Advance(1_s);
    EXPECT_TRUE(registry.GetState<PublisherState>().IsInitialized);

    registry.Reset();
    registry.Dispatch(PubInitRequestAction{});
    EXPECT_TRUE(registry.GetState<PublisherState>().IsInitialized);
    EXPECT_EQ(sdk->Inits, 2);
}

TEST_F(PublisherFlowTest, OnlyAConfirmationRemovesTheAccount) {
    for (const auto answer : {InfoPopupAction::Canceled, InfoPopupAction::Closed, InfoPopupAction::Confirmed}) {
        registry.Dispatch(PubRemoveAccountRequestAction{});
        Answer(answer);
        EXPECT_EQ(sdk->Removals, answer == InfoPopupAction::Confirmed);
    }
}

TEST_F(PublisherFlowTest, TheFirstBannerComesOnceInARun) {
    for (int session = 0; session < 2; ++session) {
        registry.Dispatch(PubNoticeBanner{PubNoticeBanner::FirstBanner});
        registry.Dispatch(PubNoticeBanner{PubNoticeBanner::NormalBanner});
        registry.Reset();
    }
    EXPECT_EQ(sdk->Promotions, (std::vector<std::string>{"placement2", "placement3", "placement3"}));
}

TEST_F(PublisherFlowTest, AGuestsLoginNamesNoMemberAndNoDevice) {
    const auto loginOf = [&](bool isGuest) {
        registry.Dispatch(PubLoginCompleteAction{{.Kalvor = {.Guid = "7", .ZeToken = "t", .KalvorSn = 123}}, isGuest});
        Server::LoginRequest request{.Device = "d", .Owner = "typed"};
        registry.GetStore<PublisherState::Store>().AddLoginData(request);
        const Json body = ToJson(request);
        return Json(Json::Array{body["qzSN"], body["qzToken"], body["owner"], body["pubToken"], body["device"],
                                body["isGuestMode"]})
            .Dump();
    };
    EXPECT_EQ(loginOf(false), R"(["7","t","123","t","d",null])");
    EXPECT_EQ(loginOf(true), R"(["7","t",null,null,null,true])");
}

TEST_F(PublisherFlowTest, UnhandledFailuresReachTheLocalLogWithTheirLabels) {
    AnalyticsSdkAdapter::InitializeAnalytics();
    Step(2);
    AnalyticsSdkAdapter::SetCustomKey("Screen", "Squad");
    Console::Write(LogType::Exception, "boom");
    Step();
    AnalyticsSdkAdapter::DisposeAnalytics();
    EXPECT_EQ(TakeLogs("boom"), 1);
    EXPECT_NE(Files::Read(Sdk::LocalLog::Path())->find(R"("boom","user":"","keys":{"Screen":"Squad"})"),
              std::string::npos);
}

} // namespace
} // namespace VEXO::Game
