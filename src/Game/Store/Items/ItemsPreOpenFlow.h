#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Api.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"

namespace VEXO::Game {

/// Fetches what a pack may give before it is opened, checks that it can be opened, and leads to its pre-open screen.
class ItemsPreOpenFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<CoachPackPreUseInfoUpdatedAction> OnCoachPackSelected(CoachPackSelectedAction action);
    void OnPackageOrRandomBoxSelected(const PackageOrRandomBoxSelectedAction& action);
    Task<UpdateExpandedPlayersForPreOpenSelectionAction>
    OnPlayerPackPreUseInfoUpdated(PlayerPackPreUseInfoUpdatedAction action);
    Task<UpdateExpandedPlayersForPreOpenSelectionAction>
    OnTeamPackagePreUseInfoUpdated(TeamPackagePreUseInfoUpdatedAction action);
    Task<AnyAction> OnDraftPackSelected(DraftPlayerPackSelectedAction action);
    Task<AnyAction> OnTeamPackagePreOpenInfoGetRequested(TeamPackageSelectedAction action);
    Task<AnyAction> OnMinOvrPlayerPackPreOpenInfoGetRequested(MinOvrPlayerPackSelectedAction action);
    Task<AnyAction> OnPlayerPackOvrPreOpenInfoGetRequested(PlayerPackOvrSelectedAction action);

    /// Succeeds onto `screen` from `from`, the top screen when the request went out; a refusal with `emptyPoolReason`
    /// says the pack has no players left to give.
    AnyAction ChoiceOutcome(const ApiResult<>& result, const std::string& from, const char* screen,
                            const char* emptyPoolReason) const;
    static void OpenFrom(const std::string& from, const char* screen);
};

} // namespace VEXO::Game
