/*
 * Pins down small rules used around start-up and login, from comparing versions and spacing queue
 * polls to showing the privacy dot. The rule tests call the code directly with literal input on
 * the plain engine fixture. The last test signs in and navigates for real, because a blocked
 * feature takes effect only through dispatched actions.
 */
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Account/AccountHandlers.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Boot/ClientVersion.h"
#include "Game/Store/Login/LoginFlow.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using BootRulesTest = EngineTest;
using FeatureSwitchTest = Journey;

TEST_F(BootRulesTest, VersionsCompareNumberByNumber) {
    const auto needsUpdate = [](const char* client, const char* minimum) {
        return ClientVersion::IsUpdateRequired({.CliVersion = client, .MinimumVersion = minimum});
    };
    // Parts compare as numbers, so 10 is above 9; as text, "1.10" would sort below "1.9".
    EXPECT_FALSE(needsUpdate("1.10.0", "1.9.9"));
    EXPECT_FALSE(needsUpdate("1.2", "1.2"));
    // An empty minimum asks for nothing, and the client's text isn't even parsed.
    EXPECT_FALSE(needsUpdate("anything", ""));
    // A part left out ranks below a zero, so "1.2" is older than "1.2.0".
    EXPECT_TRUE(needsUpdate("1.2", "1.2.0"));
    // An empty client version needs the update even though the minimum is empty too.
    EXPECT_TRUE(needsUpdate("", ""));
    // A version needs two to four parts, none of them empty or negative.
    for (const char* malformed : {"1", "1.2.3.4.5", "1.-2", "1..2"})
        EXPECT_THROW(needsUpdate(malformed, "1.0"), FormatError) << malformed;
    EXPECT_EQ(ClientVersion::StoreKey({.Store = "onestore"}), "onestore_kr");
}

TEST_F(BootRulesTest, TheVersionCodeIsTheVersionsDigitsOrElseOne) {
    // The dots are dropped and the digits joined, so 1.10 becomes 110. Text that isn't purely
    // digits and dots falls back to 1, and so does 9999999999, which exceeds the int maximum of
    // 2,147,483,647.
    const std::pair<const char*, int> cases[] = {
        {"1.2.3", 123}, {"1.10", 110}, {"2", 2}, {"", 1}, {"dev", 1}, {"1.2b", 1}, {"99.99.99.99.99", 1},
    };
    for (const auto& [version, code] : cases) {
        GameConfig config;
        config.AppVersion = version;
        EXPECT_EQ(config.AppVersionCode(), code) << '"' << version << '"';
    }
}

TEST_F(BootRulesTest, ALongerQueueIsAskedLessOften) {
    // The values sit on both sides of each step: 999 still polls every second, while 1000 and
    // 10000 already belong to the slower interval.
    for (const auto& [ahead, interval] : {std::pair(999, 1_s), {1000, 10_s}, {9999, 10_s}, {10000, 1000_s}})
        EXPECT_EQ(LoginFlow::GetWaitingInterval(ahead), interval) << ahead;
}

TEST_F(BootRulesTest, TheExpiryListTakesTheFirstEntriesThatAreDue) {
    AccountHandler::ExpiryHistory history;
    for (const char* year : {"2020", "2099", "2021", "2022"})
        history.push_back(
            RefOf(Server::MobileCashExpiryHistory{.ExpireAt = year + std::string("-01-01T00:00:00.000Z")}));
    const DateTime now = Core::DateTimeUtils::ParseW3Cdtf("2030-01-01T00:00:00.000Z");
    // Of the entries due by 2030, the first two in list order are taken: 2099 is skipped, and 2022
    // is due but over the limit of two.
    EXPECT_EQ(AccountHandler::GetNearVellCashExpiryHistory(2, history, now),
              (AccountHandler::ExpiryHistory{history[0], history[2]}));
}

TEST_F(BootRulesTest, ThePrivacyDotShowsForAnUnconfirmedChangeInOneEditionOnly) {
    Core::ServiceLocator::Emplace<FeatureSetHandler>().Initialize(
        Json::Parse(R"({"mobile": {"option": {"partner_service": true}}})"));
    const PiaHandler::AccountInfo messenger{.Dorvane = {.AuthType = "ZY"}};
    constexpr auto changedAt = "2030-01-01T00:00:00.000Z";
    const DateTime change = Core::DateTimeUtils::ParseW3Cdtf(changedAt);

    PiaHandler handler;
    EXPECT_FALSE(handler.ShowRedDot(messenger, SDK::Dorvane, {}));
    handler.SetUpdatedAgreementTime(changedAt);
    // A time that can't be parsed leaves the earlier one in place, as the checks around the exact
    // moment of change show.
    handler.SetUpdatedAgreementTime("junk");
    EXPECT_TRUE(handler.ShowRedDot(messenger, SDK::Dorvane, {}));
    // Confirming one millisecond before the change still shows the dot; confirming at the very
    // moment of the change hides it.
    EXPECT_TRUE(handler.ShowRedDot(messenger, SDK::Dorvane, change - 1_ms));
    EXPECT_FALSE(handler.ShowRedDot(messenger, SDK::Dorvane, change));
    EXPECT_FALSE(handler.ShowRedDot(messenger, SDK::Kalvor, {}));
    EXPECT_FALSE(handler.ShowRedDot({}, SDK::Dorvane, {}));
}

TEST_F(FeatureSwitchTest, ABlockedFeaturesScreensAreRefusedFromTheNextLoading) {
    SignIn();
    Stores().Dispatch(FeatureSetUpdatedAction{Json::Parse(R"({"mobile": {"block": {"item": false}}})")});
    // The new feature set is applied when a loading finishes, so this has to follow it. The false
    // value under "block" is what closes the item screen, and even a forced navigation is refused.
    Stores().Dispatch(StaticDataLoadingFinishedAction{});
    EXPECT_FALSE(Await(Screens().NavigateAwait("ItemScreen", false, {}, /*force=*/true)));
    EXPECT_TRUE(Await(Screens().NavigateAwait("ServerSelectionScreen", false, {}, /*force=*/true)));
}

} // namespace
} // namespace VEXO::Tests
