#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Scene/Geometry.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/AccountRecords.h"
#include "Server/WebMallRecords.h"

namespace VEXO::Game {

/// Where an additional reward of a gacha stands.
enum class GachaAdditiveRewardState { Completed = 0, Available = 1, NotEnough = 2 };

/// The focus that runs along the board's ring of slots during a draw's reveal: a few whole sweeps first, then on to
/// each won slot in turn.
class GachaBoardWalk {
public:
    static constexpr int SlotsCount = 14;
    static constexpr int OriginReadyRound = 2;

    /// The focus still has to move before it may stop on `slot`.
    bool MustMoveToward(int slot) const { return _readyRound >= 0 || _focused != slot; }
    /// Takes the focus one slot on and answers the slot that it leaves, or -1.
    int Move();
    int Focused() const { return _focused; }
    void Reset() { *this = {}; }

private:
    int _focused = -1;
    int _readyRound = OriginReadyRound;
};

/// Decides which event tabs and banners exist for the user at a moment of the server's clock.
class WebMallHandler {
public:
    /// In the server's order.
    static std::vector<Ref<Server::WebmallEventTab>> GetValidTabs(const Server::WebmallEventTabs& eventTabs,
                                                                  DateTime syncDate, std::int64_t mobileVipLevel);
    static bool IsEventTabValid(const Ref<Server::WebmallEventTab>& eventTab, DateTime syncDate,
                                std::int64_t mobileVipLevel);
    /// From its start up to its end, on its days of the week in UTC.
    static bool IsBannerValid(const Ref<Server::WebmallEventTabBanner>& banner, DateTime syncDate,
                              std::int64_t mobileVipLevel);
    static std::vector<std::string> ValidBannerIds(const Server::WebmallEventTab& eventTab, DateTime syncDate,
                                                   std::int64_t mobileVipLevel);

    struct CostCheck {
        bool IsEnough = false;
        bool IsCurrency = false;
    };
    /// A cost of any type but 0 is paid in a currency, which needs an account; an item cost in what the inventory
    /// holds.
    static CostCheck CheckEnoughCost(const Server::WebmallEventGachaRollCost& cost,
                                     const Server::RawAccount_Currency* currency,
                                     const std::vector<Ref<ItemExpanded>>& inventory);
    /// Of the first inventory entry of that code; 0 without one.
    static std::int64_t HeldItemCount(std::int64_t itemCode, const std::vector<Ref<ItemExpanded>>& inventory);

    /// A reveal can stop on every result only on a whole board.
    static bool IsRevealPlayable(const Server::WebmallEventGachaBluemarble* board,
                                 const std::vector<Ref<Server::WebmallEventGachaReward>>& results);

    /// One state for each accumulate reward, in their order.
    static std::vector<GachaAdditiveRewardState>
    AccumulateRewardStates(const Server::WebmallEventGacha_AccumulateReward& accumulateReward,
                           const Server::WebmallEventUser& user);
    /// The continuous rewards that multi draws have earned and that have not been received.
    static std::int64_t AvailableContinuousRewards(const Server::WebmallEventUser& user);
    static GachaAdditiveRewardState ContinuousRewardState(const Server::WebmallEventUser& user);

    /// A theme's hexadecimal RRGGBB, opaque; higher digits are ignored and an absent or unreadable text is black.
    static Color ThemeColor(const std::string& hex);
};

} // namespace VEXO::Game
