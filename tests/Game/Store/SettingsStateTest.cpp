/*
 * Checks how four setting switches are derived from the option texts in an account's JSON.
 */
#include "Game/Store/Settings/SettingsState.h"
#include "Core/Store/StoreRegistry.h"
#include "Engine/Json/Record.h"
#include "Game/Store/Account/AccountActions.h"
#include "Game/Store/Account/AccountState.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Game {
namespace {

class SettingsStateTest : public Tests::EngineTest {
protected:
    // The account's store is registered too, because the switches follow from an account update
    // rather than from an action of their own.
    SettingsStateTest() { registry.RegisterStores<AccountState, SettingsDerivativeState>(); }

    // The vector lists trade, match, leaderboard and user info in this order, so one comparison
    // covers the four switches.
    std::vector<bool> DerivedFrom(const std::string& accountJson) {
        registry.Dispatch(AccountUpdatedAction{RefOf(ParseJson<Server::Account>(accountJson))});
        Step();
        const auto& state = registry.GetState<SettingsDerivativeState>();
        return {state.PushForTrade, state.PushForMatch, state.MiitLeaderboardExposure, state.MiitInfoExposure};
    }

    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(SettingsStateTest, TheSwitchesAreTheAccountsWordsAndAnythingMissingOrUnreadableIsOff) {
    // The spaces around True and its capital letter do not matter, but "yes" is not an accepted
    // word and gives off.
    EXPECT_EQ(DerivedFrom(R"({"option": {"categorymobile": {"pushfortrade": " True ", "pushformatch": "FALSE"},
        "categorypersonalinfo": {"subpersonalinfoleaderboard": "true", "subpersonalinfouser": "yes"}}})"),
              (std::vector{true, false, true, false}));
    EXPECT_EQ(DerivedFrom(R"({"option": {"categorymobile": {"pushformatch": "true"}}})"),
              (std::vector{false, true, false, false}));
    // Without an option object the update still goes through, and the four switches are off.
    EXPECT_EQ(DerivedFrom(R"({"name": "No options"})"), (std::vector{false, false, false, false}));
}

} // namespace
} // namespace VEXO::Game
