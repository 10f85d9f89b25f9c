#pragma once

#include "Game/Crafting/CraftingMaterialPoints.h"
#include "Game/Players/PlayerExpanded.h"

#include <functional>

namespace VEXO::inline Engine {
class Button;
}

namespace VEXO::Server {
struct StaticBOUND_PLAYER_INFO;
struct StaticPLAYERTRAIT;
struct CraftProtectionConfig;
struct CraftProtectionSpidConfig;
struct EventInstance;
} // namespace VEXO::Server

namespace VEXO::SQLite {
struct CraftingRequirementPointsFactors;
struct CraftingMaterialPointsFactors;
} // namespace VEXO::SQLite

// Small rules that each answer one question about a card. `now` is always the server's time.
namespace VEXO::Game {

class PlayerOvrCalculator;
struct TeamSquadData;

struct TimeLimitedPlayerRemainCondition {
    std::optional<std::int64_t> MatchCount;
    std::optional<TimeSpan> RemainingTime;

    bool operator==(const TimeLimitedPlayerRemainCondition&) const = default;
    /// "TimeLimitedPlayerRemainCondition { MatchCount = 3, RemainingTime = 1.02:00:00 }", an absent value left empty.
    std::string ToString() const;
};

/// Cards that are lent for a time, or for a number of matches.
class TimeLimitedPlayerHandler {
public:
    /// The flag alone is not enough: the card must carry its limits.
    static bool IsPlayerTimeLimited(const PlayerExpanded& player);
    /// What the card is worth to its club: a lent card is worth nothing, as it cannot be sold.
    static std::optional<std::string> ValueOf(const PlayerExpanded& player);
    static std::optional<TimeLimitedPlayerRemainCondition>
    GetTimeLimitedPlayerRemainCondition(const PlayerExpanded& player, DateTime now);
    static bool IsPlayerExpired(const PlayerExpanded& player, DateTime now);
    /// Throws when the squad names a card that is not among `registeredPlayers`.
    static bool IsSquadContainsExpiredPlayer(const PlayerList& registeredPlayers, const TeamSquadData& squad,
                                             DateTime now);
};

VEXO_ENUM(BoundPlayerSettings, EnableTrade, EnableNormalAgent, EnableCraftTarget, EnableCraftMaterial);
VEXO_ENUM(CraftingType, Target, Material);

/// Cards that cannot be sold, and what they may still be used for.
class BoundPlayerHandler {
public:
    static std::string SettingToString(BoundPlayerSettings setting);
    static bool IsBoundPlayer(const PlayerExpanded& player);
    static bool CheckContentsEnable(BoundPlayerSettings setting, const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo);
    static bool AllowBoundPlayerForCrafting(const PlayerExpanded& player, CraftingType craftingType,
                                            const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo);
};

/// Which cards may take part in a craft, what they count for, and what a protection costs.
class PlayerCraftingHandler {
public:
    /// The codes of a refused craft that the craft itself explains to the user.
    static constexpr int ErrorProtectionExpired = 30000222;
    static constexpr int ErrorBoostEventEnded = 30000556;
    static constexpr int ErrorMinPriceChanged = 30000642;
    static constexpr int ErrorMaxPriceChanged = 30000643;
    static constexpr int ErrorBpProtectionRefused = 30001471;
    static constexpr int ErrorBasePriceMismatch = 30001581;
    /// The level at which a craft rates a card, whatever its own.
    static constexpr int DefaultLevel = 1;

    static bool IsPlayerAvailableForCrafting(const PlayerExpanded& player, CraftingType craftingType,
                                             const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo);
    static PlayerList GetPlayersAvailableForCrafting(PlayerList players, CraftingType craftingType,
                                                     const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo);
    /// The rating by which a craft counts the card: with its grade but at level 1. It is 0 if it may not take part.
    static int CalcCraftPlayerOvr(const PlayerExpanded& player, CraftingType craftingType,
                                  const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                  const PlayerOvrCalculator& calculator);
    /// A copy of the target's own player may serve only up to the target's grade.
    static bool IsMaterialPlayerCanBeUsed(const PlayerExpanded& targetPlayer, const PlayerExpanded& materialPlayer);
    /// Another card of the reserve, not on the transfer list, of grade 1 or more.
    static bool IsMaterialablePlayer(const PlayerExpanded& player,
                                     const std::optional<std::string>& targetPlayerServerPlayerId);
    /// Whole points. A factor row with a missing factor is an `ArgumentError`.
    static double CalculateRequirementPoints(std::int64_t craftingOvr, std::int64_t grade, std::int64_t seasonWeight,
                                             const SQLite::CraftingRequirementPointsFactors& factors);
    /// With their fraction.
    static double CalculateMaterialPoints(std::int64_t ovr, std::int64_t grade, std::int64_t seasonWeight,
                                          const SQLite::CraftingMaterialPointsFactors& factors);
    /// The materials' points over the requirement, uncapped; a material without points adds nothing.
    static double GetCraftingProbability(const std::vector<std::string>& materialPlayers,
                                         const CraftingMaterialPoints& materialPoints, double requirementPoints);
    /// The chance with a boost event of that rate, capped at 1: the rate is scaled by the single-precision 0.01.
    static double GetBoostedProbability(double probability, std::int64_t boostRate);
    /// Empty texts for a code that the craft does not explain.
    static std::pair<std::string, std::string> CraftErrorStringToStatus(int errorCode);
    /// Decimal digits: base price × percentage × rate / 10000, less the discount in percent, truncated.
    static std::string CalcBpProtectPrice(const std::string& basePrice, int bpProtectValue, int craftRate,
                                          int discountRate);
    /// The general rate, or the card's own for its grade when that is not 0; 100 without either.
    static int GetCraftRate(const Ref<Server::CraftProtectionConfig>& config,
                            const Ref<Server::CraftProtectionSpidConfig>& spidConfig, std::int64_t grade);
    static bool IsPlayerBpProtectable(const PlayerExpanded* player, const Ref<Server::EventInstance>& eventInstance,
                                      const Ref<Server::CraftProtectionConfig>& protectionConfig,
                                      const Ref<Server::CraftProtectionSpidConfig>& protectionSpidConfig);
    static bool IsPlayerBlockedForBpProtection(const PlayerExpanded& player,
                                               const Ref<Server::CraftProtectionConfig>& protectionConfig);
    static bool IsProtectedByEvent(const Ref<Server::EventInstance>& eventInstance);
    static bool IsProtectedBySpidConfig(const Ref<Server::CraftProtectionSpidConfig>& protectionSpidConfig,
                                        const PlayerExpanded& player);
    static bool IsProtectedByConfig(const Ref<Server::CraftProtectionConfig>& protectionConfig,
                                    const PlayerExpanded& player);
};

struct ItemExpanded;
using CraftingItemList = std::vector<Ref<ItemExpanded>>;

/// The four orders of the protection and retry items, each stable.
class ProtectRetrySortingHandler {
public:
    static CraftingItemList GetSortedById(CraftingItemList items, bool ascending);
    static CraftingItemList GetSortedByName(CraftingItemList items, bool ascending);
    /// Items that never expire come first in ascending order.
    static CraftingItemList GetSortedByDate(CraftingItemList items, bool ascending);
    static CraftingItemList GetSortedByRetryCount(CraftingItemList items, bool ascending);
};

VEXO_ENUM(PlayerLockState, Unlocked, UnlockWaiting, Locked);

/// The user's lock on a card.
class PlayerLockHandler {
public:
    /// An unlock that is due in less than two seconds counts as done.
    static PlayerLockState GetLockState(const Ref<Server::Lock>& lock, DateTime now);
    /// Never while the server has the feature switched off.
    static bool IsLockedPlayer(const Ref<Server::Lock>& lock, DateTime now);
    static bool IsLockablePlayer(const PlayerExpanded& player, DateTime now);
    static int GetRemainingPlayerLockTotalMinutes(const Ref<Server::Lock>& lock, DateTime now);
    static std::int64_t GetRemainingPlayerLockTotalSeconds(const Ref<Server::Lock>& lock, DateTime now);
};

class PlayerSellHandler {
public:
    static bool IsPlayerSellable(const PlayerExpanded& player, DateTime now);
    static bool IsPlayerSellableRegardlessLock(const PlayerExpanded& player);
    static std::int64_t CalculatePlayerQuickSellPrice(bool isTimeLimited, std::int64_t grade, std::int64_t salary,
                                                      std::int64_t releaseRewardCoefficient);
};

class PlayerReleaseHandler {
public:
    static bool IsReleaseConfirmationNeeded(const PlayerExpanded& player, const BigInteger& basePriceAlert);
};

using StaticTraits = std::vector<Ref<Server::StaticPLAYERTRAIT>>;

/// A card's traits, from the database's two words of bits and the server's slots.
class TraitsHandler {
public:
    /// By bit, the first word before the second: 0, 30, 1, 31... The sign bits mean nothing.
    static std::vector<int> DecodeTraitBitsIntoIds(int trait1, int trait2);
    static PlayerTraits GetTraits(const Server::Player& player, const StaticTraits& staticTraits,
                                  std::int64_t slotCount, int trait1, int trait2);
    /// Null for an unknown id.
    static Ref<Server::StaticPLAYERTRAIT> GetStaticPlayerTraitById(const StaticTraits& staticTraits, int id);
    /// True without a word, too.
    static bool CheckPlayerIsLeader(std::optional<int> trait1);
};

class PlayerDisplayHandler {
public:
    /// Sets up a button of a card's row. Its listeners are replaced only when it can be pressed.
    static void SetButton(const Button& button, std::function<void()> onClick, bool isActive, bool isInteractable);
};

} // namespace VEXO::Game
