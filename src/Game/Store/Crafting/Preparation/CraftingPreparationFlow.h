#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Crafting/CraftingSeasonWeights.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Store/Crafting/CraftingState.h"

#include <unordered_map>

namespace VEXO::Game {

struct LivePerformanceUpdatePostponedAction;
struct LivePerformanceTableReadyAction;
struct StaticDataState;
class PlayerOvrCalculator;

/// Turns the choice of a target and of materials into points, prices and the lists of the preparation, keeps the
/// protection configurations, and leaves the screen when the week's live performance changes under it.
class CraftingPreparationFlow final : public Core::Store::BaseFlow {
public:
    using AnyAction = Core::Store::AnyAction;

    static constexpr int MaxMaterialPlayers = 5;

private:
    void OnActivated() override;

    /// Nothing when a later count has begun meanwhile: counts may end out of their order.
    Task<std::optional<CraftingMaterialPointsSetAction>> CreateCraftingMaterialPointsSetAction();
    /// Nothing when the preparation was reset, or another target chosen, while its price and points were asked for.
    Task<AnyAction> OnCraftingTargetPlayerSelectedUpdateRequirementPoints(CraftingTargetPlayerSelectedAction action);
    Task<AnyAction> OnPlayerManagementPlayerCraftButtonClicked(PlayerManagementPlayerCraftButtonClickedAction action);
    Task<AnyAction> OnCraftingMaterialPlayerSelected(CraftingMaterialPlayerSelectedAction action);
    Task<AnyAction> OnCraftingFinishedUpdateTargetPlayer();
    Task<CraftProtectionConfigReadyAction> OnEnterCraftingPreparationScreen() const;
    Task<> OnLivePerformanceUpdatePostponed() const;
    Task<> OnLivePerformanceUpdated() const;
    /// Tells the user and leaves, when the preparation screen is the one on show.
    Task<> LeaveForLivePerformance(std::string title, std::string description) const;

    /// What a card's points are worked out from: two cards with the same key have the same points.
    struct PointsKey {
        CraftingType Type = CraftingType::Target;
        std::int64_t Ovr = 0;
        std::int64_t Grade = 0;
        std::int64_t SeasonWeight = 1;
        bool operator==(const PointsKey&) const = default;
    };
    struct PointsKeyHash {
        std::size_t operator()(const PointsKey& key) const noexcept {
            std::size_t hash = static_cast<std::size_t>(key.Type);
            for (const std::int64_t part : {key.Ovr, key.Grade, key.SeasonWeight})
                hash = hash * 1'000'003 ^ std::hash<std::int64_t>{}(part);
            return hash;
        }
    };

    /// −1 without a factor row.
    Task<double> GetRequirementPointsForPlayer(Ref<PlayerExpanded> player);
    Task<double> GetMaterialPointsForPlayer(Ref<PlayerExpanded> player);
    Task<double> GetPoints(Ref<PlayerExpanded> player, CraftingType type);
    static PointsKey KeyOf(const PlayerExpanded& player, CraftingType type,
                           const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                           const CraftingSeasonWeights& seasonWeights, const PlayerOvrCalculator& calculator);
    std::optional<double> CachedPoints(const PointsKey& key) const;
    /// From the factor table, into the cache; −1, not cached, without a row.
    Task<double> ReadPoints(PointsKey key);
    /// The target one grade higher, as the market prices it; none when it cannot tell.
    static Task<std::optional<std::string>> GetPreviewPrice(std::int64_t spid, std::int64_t grade);

    /// Kept for the flow's life.
    std::unordered_map<PointsKey, double, PointsKeyHash> _cachedCraftingPoints;
    /// Counts the targets chosen and the resets: a target whose requests answer after either is dropped.
    int _targetChoices = 0;
    /// Counts the counts of the materials' points begun: one that a later one overtakes sets nothing.
    int _materialCounts = 0;
};

} // namespace VEXO::Game
