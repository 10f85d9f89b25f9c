#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Scene/Geometry.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/AccountRecords.h"
#include "Server/WebMallRecords.h"

#include <map>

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

    /// An item of a prize, as the inbox holds it.
    struct HeldPrize {
        std::int64_t Itemcode = 0;
        std::int64_t Count = 0;
    };
    /// What `rolls` draws on `board` won, told by the server's books where their answer was lost: the prizes that are
    /// items wait in the inbox, among `newestEntries` (the newest entries of events, newest first), and those in a
    /// currency make up `gained` (what each currency came to by the draws, their cost left out, by item code). Each
    /// prize is told as the slot that gives it, the items first and in the order received; empty when no choice of
    /// the board's prizes makes up what was received.
    static std::vector<Server::WebmallEventGachaReward> PrizesDrawn(const Server::WebmallEventGachaBluemarble& board,
                                                                    int rolls,
                                                                    const std::vector<HeldPrize>& newestEntries,
                                                                    const std::map<std::int64_t, std::int64_t>& gained);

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
