#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Crafting/CraftType.h"
#include "Game/Crafting/CraftingMaterialPoints.h"
#include "Game/Rest/Crafting/CraftingApi.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Players/PlayersActions.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VEXO::Game {

struct PlayerExpanded;
struct ItemExpanded;

/// The BP protection chosen on the protection panel, in percent.
struct BpProtectionInfo {
    int ProtectionPercentage = 0;
    bool operator==(const BpProtectionInfo&) const = default;
};

/// The target's figures when the craft started, by which retry items are judged afterwards.
struct CraftRetryTargetPlayerInfo {
    std::int64_t ClassId = 0;
    std::int64_t Grade = 0;
    std::int64_t Ovr = 0;
    /// Decimal digits of any length.
    std::string BasePrice;
    bool operator==(const CraftRetryTargetPlayerInfo&) const = default;
};

/// A chosen material: the card's own id and its spid.
struct CraftingMaterialPair {
    std::string ServerId;
    std::int64_t SeasonId = 0;
    bool operator==(const CraftingMaterialPair&) const = default;
};
using CraftingMaterialList = std::vector<CraftingMaterialPair>;

/// The user wants to upgrade this card: crafting opens with it as the target.
struct PlayerManagementPlayerCraftButtonClickedAction {
    Ref<PlayerExpanded> TargetPlayer;
};

struct CraftingResultAcceptedAction {
    std::string TargetPlayerBasePrice;
};

struct CraftingPreparationScreenEnteredAction {};

struct CraftingTargetPlayerSelectedAction {
    Ref<PlayerExpanded> TargetPlayer;
};

struct CraftingMaterialPlayerSelectedAction {
    std::string ServerPlayerId;
};

struct CraftProtectionConfigUpdatedAction {
    Ref<Server::CraftProtectionConfig> ProtectionConfig;
};

struct CraftProtectionSpidConfigUpdatedAction {
    Ref<Server::CraftProtectionSpidConfig> ProtectionSpidConfig;
};

/// Nobody handles it: it only ends the loading of the configuration.
struct CraftProtectionConfigReadyAction {
    bool IsReady = false;
};

struct CraftingTargetPlayerSetAction {
    std::int64_t TargetPlayerSpId = 0;
    std::string TargetPlayerServerPlayerId;
    std::optional<std::string> TargetPlayerPreviewPrice;
    double RequirementPoints = -1;
    std::optional<std::string> TargetPlayerBasePrice;
};

struct CraftingMaterialPointUpdateAction {};

struct CraftingMaterialPlayersSetAction {
    CraftingMaterialList MaterialPlayersServerAndSeasonPlayerIds;
};

struct CraftingMaterialPointsSetAction {
    CraftingMaterialPointsByCard MaterialPoints;
};

struct CraftingDataResetAction {};

struct CraftLevelProtectionItemSelectedAction {
    Ref<ItemExpanded> ProtectionItem;
};

struct CraftingProcessErrorOccuredAction {};

struct CraftRetryItemSelectedAction {
    Ref<ItemExpanded> RetryItem;
};

struct CraftBpProtectionAppliedAction {
    std::optional<Game::BpProtectionInfo> BpProtectionInfo;
};

struct CraftingPreparationScreenShiftChangedAction {
    bool ShouldBePreparationScreenShifted = false;
};

struct CraftingPrepareFilteredPlayersAction {
    std::vector<std::int64_t> ClassIds;
    std::int64_t MinGrade = 0;
    std::int64_t MaxGrade = 0;
    std::int64_t MinOvr = 0;
    std::int64_t MaxOvr = 0;
};

struct CraftingFinishedAction {};

/// The craft button was pressed, with the target's figures at that moment.
struct CraftingProcessStartedAction {
    static CraftingProcessStartedAction Of(std::int64_t classId, std::int64_t grade, std::int64_t ovr,
                                           std::string basePrice) {
        return {CraftRetryTargetPlayerInfo{classId, grade, ovr, std::move(basePrice)}};
    }

    std::optional<CraftRetryTargetPlayerInfo> RetryTargetPlayerInfo;
};

struct CraftingRetryProcessStartedAction {};

struct CraftingProcessResultReceivedAction {
    PlayerCraftResultData CraftResultData;
};

struct CraftingRetryProcessResultReceivedAction {
    Ref<Server::PlayerCraftRetryResult> CraftRetryResult;
};

} // namespace VEXO::Game
