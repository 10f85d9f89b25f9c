#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Crafting/CraftingActions.h"
#include "Server/EventRecords.h"

#include <map>

namespace VEXO::Game {

/// The craft being prepared: target, materials, points, the chosen additions and the protection configurations.
struct CraftingPreparationState : Core::Store::BaseState {
    class Store;

    Ref<Server::CraftProtectionSpidConfig> ProtectionSpidConfig;
    Ref<Server::CraftProtectionConfig> ProtectionConfig;
    std::optional<std::int64_t> TargetPlayerSpid;
    std::optional<std::string> TargetPlayerServerPlayerId;
    /// The market's base price of the target's player one grade higher.
    std::optional<std::string> TargetPlayerPreviewPrice;
    /// −1 until computed.
    double RequirementPoints = -1;
    std::optional<std::string> TargetPlayerBasePriceBeforeCrafting;
    /// In the order chosen; at most five.
    CraftingMaterialList MaterialPlayersInformation;
    /// Of every card that may serve the target, chosen or not, by the card's own id; −1 without a factor row. Never
    /// null; every change is a new table, so that a view may keep one as it is and tell a new one by its identity.
    Ref<const CraftingMaterialPoints> MaterialPoints = MakeRef<CraftingMaterialPoints>();
    Ref<ItemExpanded> ProtectionItem;
    Ref<ItemExpanded> RetryItem;
    std::optional<Game::BpProtectionInfo> BpProtectionInfo;
    CraftType LastSelectedItemType = CraftType::Protection;
    bool ShouldBePreparationScreenShifted = false;
    /// A craft is under way, or its result is on screen.
    bool CraftingProcessStarted = false;
    std::optional<CraftRetryTargetPlayerInfo> RetryTargetPlayerInfo;

    Ref<Server::CraftProtectionSpidConfig> GetCraftProtectionSpidConfig(std::int64_t spid) const;
    void SetCraftProtectionSpidConfig(const Ref<Server::CraftProtectionSpidConfig>& config);
    /// Forgets the craft, but not the configurations, the price before crafting, the last choice or the shift.
    void ResetPreparationData();

private:
    std::map<std::int64_t, Ref<Server::CraftProtectionSpidConfig>> _spidConfigs;
};

class CraftingPreparationState::Store final : public Core::Store::BaseStore<CraftingPreparationState> {
public:
    const Ref<Server::CraftProtectionConfig>& ProtectionConfig() const { return State().ProtectionConfig; }
    const Ref<Server::CraftProtectionSpidConfig>& ProtectionSpidConfig() const { return State().ProtectionSpidConfig; }
    Ref<Server::CraftProtectionSpidConfig> GetCraftProtectionSpidConfig(std::int64_t spid) const {
        return State().GetCraftProtectionSpidConfig(spid);
    }
    /// The target card's own id, now and at each change of it, until the token is cancelled.
    Observable<std::optional<std::string>> SelectTargetPlayer(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

/// The server's answer to the last craft or retry.
struct CraftingResultState : Core::Store::BaseState {
    class Store;

    std::optional<PlayerCraftResultData> CraftResultData;
    Ref<Server::PlayerCraftRetryResult> CraftRetryResult;
};

class CraftingResultState::Store final : public Core::Store::BaseStore<CraftingResultState> {
    void OnActivated() override;
};

/// The craft-boost event that applies to the current target, with the highest rate.
struct CraftingPreparationDerivativeState : Core::Store::BaseState {
    class Store;

    Ref<Server::EventInstance> HighestBoostingEvent;
};

class CraftingPreparationDerivativeState::Store final
    : public Core::Store::BaseDerivativeStore<CraftingPreparationDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;
};

} // namespace VEXO::Game
