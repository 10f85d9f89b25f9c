/*
 * Passes labels such as the locale, region, server, screen and user id to the analytics client.
 * Labels go through Set, which sends at once when the client is ready and otherwise buffers; the
 * action that reports readiness empties the buffer.
 */
#include "Game/Store/Diagnostics/DiagnosticsFlow.h"

#include "Engine/Base/Strings.h"
#include "Game/GameConfig.h"
#include "Game/Localization/Localization.h"
#include "Game/Sdk/AnalyticsSdkAdapter.h"
#include "Game/Store/Account/AccountActions.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Server/AccountRecords.h"

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;

constexpr auto UserIdKey = "UserId";

void Send(const std::string& key, const std::string& value) {
    try {
        // The user id has a call of its own in the adapter; other labels are custom keys.
        if (key == UserIdKey)
            AnalyticsSdkAdapter::SetUserId(value);
        else
            AnalyticsSdkAdapter::SetCustomKey(key, value);
    } catch (const std::exception&) {
        // A missing label is no reason to trouble the user.
    }
}

} // namespace

void DiagnosticsFlow::InitializeRuntimeState() {
    const auto& config = ServiceLocator::Get<GameConfig>();
    // The localization service selects its locale while it is constructed, before any flow exists, so there is no
    // start-up to wait for: the locale is known at once.
    Set("Locale", ServiceLocator::Get<Localization>().GetCurrentLocale().Name);
    Set("Region", config.Region);
    Set("SDK", std::string(EnumName(config.SDK)));
}

void DiagnosticsFlow::OnActivated() {
    Register<AnalyticsInitializedAction>(&DiagnosticsFlow::OnAnalyticsInitialized);
    Register([this](const ServerSelectedAction& action) { Set("Server", action.Address); });
    // Without account data the id becomes an empty text, which replaces the one sent or buffered
    // before.
    Register([this](const AccountUpdatedAction& action) { Set(UserIdKey, action.Data ? action.Data->Id : ""); });
    _screenChanges = Screens().OnScreenChanged.Subscribe([this](const std::string& name) { OnScreenChanged(name); });
    _localeChanges = ServiceLocator::Get<Localization>().Tables().SelectedLocaleChanged.Subscribe(
        [this](const Locale& locale) { Set("Locale", locale.Name); });
}

// These two subscriptions are not made through Register, so they are given up here by hand; their
// callbacks capture this.
void DiagnosticsFlow::Dispose() {
    BaseFlow::Dispose();
    _screenChanges = {};
    _localeChanges = {};
}

void DiagnosticsFlow::OnAnalyticsInitialized() {
    _isReady = true;
    // The exchange leaves the buffer empty, so a second such action does not send the old labels
    // again.
    for (const auto& [key, value] : std::exchange(_buffer, {}))
        Send(key, value);
}

void DiagnosticsFlow::OnScreenChanged(const std::string& screenName) {
    const auto slices = Screens().CurrentSlices();
    Set("Screen", screenName);
    // Slices A and B give the label "A, B"; without slices it repeats the screen name.
    Set("Slices", slices.empty() ? screenName : Strings::Join(slices, ", "));
}

void DiagnosticsFlow::Set(const std::string& key, const std::string& value) {
    if (_isReady)
        Send(key, value);
    else
        _buffer.insert_or_assign(key, value);
}

} // namespace VEXO::Game
