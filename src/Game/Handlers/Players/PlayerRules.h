#pragma once

#include "Game/Players/PlayerExpanded.h"

#include <functional>

namespace VEXO::inline Engine {
class Button;
}

namespace VEXO::Server {
struct StaticBOUND_PLAYER_INFO;
struct StaticPLAYERTRAIT;
} // namespace VEXO::Server

// Small rules that each answer one question about a card. `now` is always the server's time.
namespace VEXO::Game {

class PlayerOvrCalculator;
struct TeamSquadData;

struct TimeLimitedPlayerRemainCondition {
    std::optional<std::int64_t> MatchCount;
    std::optional<TimeSpan> RemainingTime;
};

/// Cards that are lent for a time, or for a number of matches.
class TimeLimitedPlayerHandler {
public:
    /// The flag alone is not enough: the card must carry its limits.
    static bool IsPlayerTimeLimited(const PlayerExpanded& player);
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

/// Which cards may take part in a craft.
class PlayerCraftingHandler {
public:
    static bool IsPlayerAvailableForCrafting(const PlayerExpanded& player, CraftingType craftingType,
                                             const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo);
    static PlayerList GetPlayersAvailableForCrafting(PlayerList players, CraftingType craftingType,
                                                     const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo);
    /// The rating by which a craft counts the card: with its grade but at level 1. It is 0 if it may not take part.
    static int CalcCraftPlayerOvr(const PlayerExpanded& player, CraftingType craftingType,
                                  const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                  const PlayerOvrCalculator& calculator);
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
