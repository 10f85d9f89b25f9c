/*
 * Reduces tutorial actions into the guide table, the guide status and the sample players. The
 * status is replaced whole, so its sender must include the ids already seen.
 */
#include "Game/Store/Tutorial/TutorialState.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Strings.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/Tutorial/TutorialActions.h"

namespace VEXO::Game {

namespace {

void OnFeGuideUpdated(const FeGuideUpdatedAction& action, TutorialState& state) {
    // Cleared first, so guides absent from the new table do not linger; a row with an unparsable
    // key is skipped.
    state.Guides.clear();
    for (const auto& [key, row] : *action.FeGuide) {
        if (const auto id = Strings::TryParseInt64(key))
            state.Guides[*id] = TutorialGuideInfo::From(*row, *id);
        else
            Core::Loggers::DefaultLogger.LogError("Guide ID \"" + key + "\" cannot be parsed");
    }
}

} // namespace

void TutorialState::Store::OnActivated() {
    Register([](const TutorialGuideUpdatedAction& action, TutorialState& state) { state.GuideStatus = action.Guide; });
    Register(&OnFeGuideUpdated);
    Register([](const TutorialPlayersPreFetchedAction& action, TutorialState& state) {
        // The additions go into a copy, so whoever holds the earlier map sees no change.
        auto players = MakeRef<TutorialState::PreFetchedPlayers>(*state.PlayerManagementPreFetchedDataMap);
        for (const auto& [spid, data] : action.Players)
            players->try_emplace(spid, data);
        state.PlayerManagementPreFetchedDataMap = players;
    });
}

} // namespace VEXO::Game
