/*
 * Builds the results of opening items, from raw server grants to the object the result screens
 * read. Currency packs are reduced to a tally from which the pack count and the total follow. The
 * other kinds are wrapped one by one with their source item and an item code, and the matching
 * OpenedItemResult constructor then folds equal ones if the opening was a multi-open. Since that
 * folding compares item codes, the code chosen in each wrapper decides what counts as the same
 * grant.
 */
#include "Game/Items/OpenedItemResult.h"

namespace VEXO::Game {

namespace {

using Result = OpenedItemResult::CurrencyPackOpenedResult;

// Adds the occurrences, not the entries: two entries seen 3 and 2 times are 5 packs.
int PackCount(const Result::Tally& contents) {
    int count = 0;
    for (const auto& [key, occurrences] : contents)
        count += occurrences;
    return count;
}

// Weighs each amount by how often it was given: 1000 three times and 5000 once make 8000.
BigInteger TotalOf(const Result::Tally& contents) {
    BigInteger total;
    for (const auto& [key, occurrences] : contents)
        total += key.second * BigInteger(occurrences);
    return total;
}

} // namespace

// Count and TotalAmount are computed from the member Contents, not from the parameter, which has
// been moved from by then. This relies on Contents being declared before both in the class,
// because members are initialized in order of declaration.
Result::CurrencyPackOpenedResult(Game::CurrencyItemID currency, Tally contents)
    : Contents(std::move(contents)),
      CurrencyItemID(currency),
      Count(PackCount(Contents)),
      TotalAmount(TotalOf(Contents)) {}

// This and the next three constructors differ in the pack type and in the field that holds its
// amount; tallying and totals are left to the constructor above.
Result::CurrencyPackOpenedResult(
    Game::CurrencyItemID currency,
    const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_BpPack>>>>& packs)
    : CurrencyPackOpenedResult(currency, TranslatePacks(packs, [](const auto& pack) { return pack.Currency_Money; })) {}

Result::CurrencyPackOpenedResult(
    Game::CurrencyItemID currency,
    const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_CpPack>>>>& packs)
    : CurrencyPackOpenedResult(currency,
                               TranslatePacks(packs, [](const auto& pack) { return pack.Currency_CoachingPoint; })) {}

Result::CurrencyPackOpenedResult(
    Game::CurrencyItemID currency,
    const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_SCPack>>>>& packs)
    : CurrencyPackOpenedResult(currency,
                               TranslatePacks(packs, [](const auto& pack) { return pack.Currency_SupportersCoin; })) {}

Result::CurrencyPackOpenedResult(
    Game::CurrencyItemID currency,
    const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_TCPack>>>>& packs)
    : CurrencyPackOpenedResult(currency,
                               TranslatePacks(packs, [](const auto& pack) { return pack.Currency_TrainingCoin; })) {}

// The card is copied, not moved, because its Spid is read in the same call and the order in which
// arguments are evaluated is not fixed. The card must not be null. The next three wrappers follow
// the same pattern.
OpenedItemResult::PlayerOpenedResult::PlayerOpenedResult(Ref<Server::Player> card, std::int64_t sourceItemCode)
    : Content(card, sourceItemCode, card->Spid) {}

OpenedItemResult::TeamPackPlayerOpenedResult::TeamPackPlayerOpenedResult(Ref<Server::ItemUseResult_PlayerPack> grant,
                                                                         std::int64_t sourceItemCode)
    : Content(grant, sourceItemCode, grant->Spid) {}

OpenedItemResult::TrainerOpenedResult::TrainerOpenedResult(Ref<Server::Trainer> coach, std::int64_t sourceItemCode)
    : Content(coach, sourceItemCode, coach->Code) {}

OpenedItemResult::PackageOpenedResult::PackageOpenedResult(Ref<Server::ItemUseResult> reward,
                                                           std::int64_t sourceItemCode)
    : Content(reward, sourceItemCode, reward->Itemcode) {}

// A change has no item code, so 0 stands in, and in a multi-open all changes from one source item
// fold into one entry. Nothing else is read from the change, so it can be moved.
OpenedItemResult::LockerRoomOpenedResult::LockerRoomOpenedResult(Ref<Server::ItemUseResult_LockerRoom> change,
                                                                 std::int64_t sourceItemCode)
    : Content(std::move(change), sourceItemCode, 0) {}

// Grade and level are compared besides the two codes: the same card at grades 1 and 3 stays two
// entries, while two at grade 1 and equal level become one with a count of 2.
bool OpenedItemResult::IsSameGrant(const PlayerOpenedResult& a, const PlayerOpenedResult& b) {
    return a.SourceItemCode == b.SourceItemCode && a.ItemCode == b.ItemCode && a.Result->Grade == b.Result->Grade &&
           a.Result->Level == b.Result->Level;
}

bool OpenedItemResult::IsSameGrant(const TeamPackPlayerOpenedResult& a, const TeamPackPlayerOpenedResult& b) {
    return a.SourceItemCode == b.SourceItemCode && a.ItemCode == b.ItemCode && a.Result->Grade == b.Result->Grade &&
           a.Result->Level == b.Result->Level;
}

// The tally has already merged equal amounts, so the flag is recorded here but changes nothing in
// the contents.
OpenedItemResult::OpenedItemResult(CurrencyPackOpenedResult currency, bool isFromMultiOpen)
    : IsFromMultiOpen(isFromMultiOpen), CurrencyPackResult(std::move(currency)) {}

// The timed data is stored even when its map is empty; the other constructors leave it unset.
OpenedItemResult::OpenedItemResult(std::vector<Ref<PlayerOpenedResult>> players, TimedInfo timedData,
                                   bool isFromMultiOpen)
    : IsFromMultiOpen(isFromMultiOpen),
      OpenedPackPlayers(Folded(std::move(players), isFromMultiOpen)),
      TimedData(std::move(timedData)) {}

OpenedItemResult::OpenedItemResult(std::vector<Ref<TeamPackPlayerOpenedResult>> players, bool isFromMultiOpen)
    : IsFromMultiOpen(isFromMultiOpen), OpenedTeamPackPlayers(Folded(std::move(players), isFromMultiOpen)) {}

OpenedItemResult::OpenedItemResult(std::vector<Ref<TrainerOpenedResult>> coaches, bool isFromMultiOpen)
    : IsFromMultiOpen(isFromMultiOpen), OpenedPackTrainers(Folded(std::move(coaches), isFromMultiOpen)) {}

OpenedItemResult::OpenedItemResult(std::vector<Ref<PackageOpenedResult>> rewards, bool isFromMultiOpen)
    : IsFromMultiOpen(isFromMultiOpen), PackageRewards(Folded(std::move(rewards), isFromMultiOpen)) {}

OpenedItemResult::OpenedItemResult(std::vector<Ref<LockerRoomOpenedResult>> changes, bool isFromMultiOpen)
    : IsFromMultiOpen(isFromMultiOpen), LockerRoomRewards(Folded(std::move(changes), isFromMultiOpen)) {}

} // namespace VEXO::Game
