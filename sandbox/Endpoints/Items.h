#pragma once

#include <map>

#include "Game/ConstantData/ItemConstants.h"
#include "Server/ItemRecords.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox::Items {

/// The items that features give away.
struct Codes {
    static constexpr std::int64_t Bp = 1;
    static constexpr std::int64_t VellCash = 3;
    static constexpr std::int64_t CoachingPoints = 7;
    static constexpr std::int64_t ExclusiveCurrency = 8;
    static constexpr std::int64_t StarterPackage = 100100001;
    static constexpr std::int64_t BronzePlayerPack = 100200001;
    static constexpr std::int64_t SilverPlayerPack = 100200002;
    static constexpr std::int64_t GoldPlayerPack = 100200003;
    static constexpr std::int64_t ElitePlayerPack = 100200004;
    static constexpr std::int64_t DraftPlayerPack = 100200005;
    static constexpr std::int64_t PricePlayerPack = 100200006;
    static constexpr std::int64_t LoanPlayerPack = 100200007;
    static constexpr std::int64_t BronzeBpCard = 100300001;
    static constexpr std::int64_t SilverBpCard = 100300002;
    static constexpr std::int64_t GoldBpCard = 100300003;
    static constexpr std::int64_t EliteBpCard = 100300004;
    static constexpr std::int64_t RandomBpCard = 100300005;
    static constexpr std::int64_t JerseyCard = 100400001;
    static constexpr std::int64_t CrestCard = 100500001;
    static constexpr std::int64_t SeasonBox = 101700001;
    static constexpr std::int64_t LockedBox = 101700002;
    static constexpr std::int64_t BoxKey = 101800010;
    static constexpr std::int64_t CupDrawTicket = 101800020;
    static constexpr std::int64_t TransferCoupon = 102000001;
    static constexpr std::int64_t CoachingPointCard = 102300001;
    static constexpr std::int64_t LockerRoomTheme = 102400001;
    static constexpr std::int64_t ClubTeamPackage = 102500001;
    static constexpr std::int64_t SpecialCoachPack = 102600001;
    static constexpr std::int64_t PlayerVoucher = 103100001;
    static constexpr std::int64_t CoachVoucher = 103200001;
    static constexpr std::int64_t HeadhunterVoucher = 103300001;
    static constexpr std::int64_t SupportersCoinPack = 103800001;
    static constexpr std::int64_t TrainingCoinPack = 103900001;
};

/// Where an inbox entry came from; the client names each with its own text.
enum class Source { MatchReward = 1, Mission, Event, Season, Gift, LevelUp, Welcome, Purchase };

/// The account's items. Each code is held once, with its count, unless it carries options or an expiry.
struct Inventory {
    static constexpr auto PartName = "inventory";
    std::vector<Ref<Server::Item>> Items;
    static const Schema& Keys();
};

/// Adds to the inventory; a currency goes to the balance instead.
void Give(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count);
/// Takes from the inventory item with that id. Refuses when it holds fewer.
void Take(Account& account, const std::string& itemId, std::int64_t count);
/// The whole inventory, without what has expired.
void SendInventory(ResourceList& resources, Backend& host, const Account& account);

/// What a call changes in the inventory, sent as a patch: the items that came or changed, and the removal of those
/// that are gone. Made before the call changes anything.
class InventoryPatch {
public:
    explicit InventoryPatch(const Account& account);
    void Send(ResourceList& resources, const Account& account) const;

private:
    std::map<std::string, std::int64_t> _before;
};

/// How many entries wait in the account's inbox, expired ones included.
std::size_t WaitingInInbox(const Account& account);
/// What they hold, by item code.
std::map<std::int64_t, std::int64_t> InboxContents(const Account& account);

/// What a voucher gives when whoever sends it names nothing else: a star player at grade 2, a coach of grade 4 with two
/// traits, a headhunter's coach of grade 3. Null for any other item.
Ref<Server::ItemOpts> StandardVoucher(std::int64_t itemCode);

/// Puts a reward into the account's inbox. A voucher's options say what it gives; without them it gives the standard.
/// It is kept for `keptFor`, or for the inbox's usual time.
void SendToInbox(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count,
                 Game::AcquisitionPathFilter category, std::optional<Source> source = {},
                 Ref<Server::ItemOpts> voucher = {}, std::optional<TimeSpan> keptFor = {});

/// What a shop purchase's inbox entry says of it: the product, how many were bought, and for a chain's step the
/// chain and the step (from 0).
struct Purchase {
    std::int64_t ProductId = 0;
    std::int64_t Count = 1;
    std::optional<std::int64_t> ChainId;
    std::optional<std::int64_t> Step;
};

/// Puts a purchase into the account's inbox as one entry holding all of its goods (counts by item code).
void SendPurchaseToInbox(Backend& host, Account& account, const Purchase& purchase,
                         const std::vector<std::pair<std::int64_t, std::int64_t>>& goods);

} // namespace VEXO::Sandbox::Items
