#pragma once

#include "Engine/Base/BigInteger.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "SQLite/PlayerRows.h"
#include "Server/PlayerRecords.h"

namespace VEXO::Game {

/// The values of `Server::Player::State`.
namespace PlayerStates {

inline constexpr auto Registered = "registered";
inline constexpr auto Reserve = "reserve";
inline constexpr auto Transfer = "transfer";
/// The server's spelling.
inline constexpr auto Transfered = "transfered";

} // namespace PlayerStates

/// A card's trait ids.
struct PlayerTraits {
    /// In `GainedTraits`, a slot that the server has not filled.
    static constexpr int UnfilledSlot = -2;

    /// What the player has by nature.
    std::vector<int> OwnTraits;
    /// One entry for each slot; a negative one is empty.
    std::vector<int> GainedTraits;
    std::vector<int> AppliedTraits;
};

using TrainingBoosts = OrderedMap<PlayerAttributeId, int>;

/// A record's base price; 0 when it has none. Throws `FormatError` when it is no number.
BigInteger BasePriceOf(const Server::Player& player);

/// A player card: the server's record joined with its row of the local database.
///
/// A card is never updated; a change on the server replaces it. The exceptions are the base price and the action-shot
/// version, which are written into the record that the card shares with the store. Ratings come from
/// `PlayerOvrCalculator`.
struct PlayerExpanded {
    Ref<Server::Player> ServerPlayer;
    Ref<SQLite::PlayerLp> DatabasePlayer;
    /// The person, whom all of his cards share. The card itself is `ServerPlayerId`.
    std::int64_t Id = 0;
    std::int64_t ClassId = 0;
    PlayerTraits Traits;
    std::string Name;
    /// The latest spell first.
    std::vector<Ref<SQLite::ClubHistory>> ClubHistory;
    /// Absent for a card that has never trained.
    std::optional<TrainingBoosts> IntensiveTraining;

    const std::string& ServerPlayerId() const { return ServerPlayer->Id; }
    std::int64_t SpId() const { return ServerPlayer->Spid; }
    int SeasonId() const { return static_cast<int>(SpId() / PlayerConstants::ClassIdMultiplier); }
    const std::string& State() const { return ServerPlayer->State; }
    bool IsRegistered() const { return State() == PlayerStates::Registered; }
    bool IsReserve() const { return State() == PlayerStates::Reserve; }
    PlayerPosition ReservePosition() const { return IsReserve() ? PlayerPosition::RESERVE : PlayerPosition::SUB; }
    bool IsTimeLimited() const { return ServerPlayer->IsTimeLimited; }
    const Ref<Server::TimeLimitedInfo>& TimeLimitedInfo() const { return ServerPlayer->TimeLimitedInfo; }
    std::int64_t Level() const { return ServerPlayer->Level; }
    std::int64_t Exp() const { return ServerPlayer->Exp; }
    std::int64_t Grade() const { return ServerPlayer->Grade; }
    std::int64_t Ovrboost() const { return ServerPlayer->Ovrboost; }
    const std::vector<std::string>& Squads() const { return ServerPlayer->Squads; }
    const std::optional<std::string>& BasePrice() const { return ServerPlayer->BasePrice; }
    BigInteger BasePriceValue() const { return BasePriceOf(*ServerPlayer); }
    bool Bound() const { return ServerPlayer->Bound.value_or(false); }
    const std::vector<std::int64_t>& Shoes() const { return ServerPlayer->Shoes; }
    const Ref<Server::Lock>& LockInfo() const { return ServerPlayer->Lockinfo; }
    bool IsJoinedMultisquadLeague() const;
    std::optional<std::int64_t> UserAssignedJerseyNumber() const { return ServerPlayer->Jersey; }
    const std::string& ActionshotId() const { return ServerPlayer->ActionshotId; }
    std::optional<std::int64_t> ActionshotVersion() const { return ServerPlayer->ActionshotVersion; }
    /// Writes into the shared record: clone the card first to change one display only.
    void SetActionshotVersion(std::optional<std::int64_t> version) { ServerPlayer->ActionshotVersion = version; }
    const auto& TrainersInfo() const { return ServerPlayer->TrainersInfo; }

    PlayerPosition PreferredPosition1() const { return PositionOf(DatabasePlayer->PreferredPosition1); }
    PlayerPosition PreferredPosition2() const { return PositionOf(DatabasePlayer->PreferredPosition2); }
    PlayerPosition PreferredPosition3() const { return PositionOf(DatabasePlayer->PreferredPosition3); }
    PlayerPosition PreferredPosition4() const { return PositionOf(DatabasePlayer->PreferredPosition4); }
    bool IsGoalKeeper() const { return PreferredPosition1() == PlayerPosition::GK; }
    std::int64_t ClubTeamId() const { return DatabasePlayer->ClubTeamId.value_or(0); }
    std::int64_t ClubLeagueId() const { return DatabasePlayer->ClubLeagueId.value_or(0); }
    std::int64_t NationalTeamId() const { return DatabasePlayer->NationalTeamId.value_or(0); }
    std::int64_t Salary() const { return DatabasePlayer->Salary.value_or(0); }
    int Height() const { return DatabasePlayer->Height.value_or(0); }
    int Weight() const { return DatabasePlayer->Weight.value_or(0); }
    int Nationality() const { return DatabasePlayer->Nationality.value_or(0); }
    int BodyTypeCode() const { return DatabasePlayer->BodyTypeCode.value_or(0); }
    int BodyTypeCodeUnique() const { return DatabasePlayer->BodyTypeCode9.value_or(0); }
    int ClubJerseyNumber() const { return DatabasePlayer->ClubJerseyNumber.value_or(0); }
    int PreferredFoot() const { return DatabasePlayer->PreferredFoot.value_or(0); }
    int WeakFootAbilityTypeCode() const { return DatabasePlayer->WeakFootAbilityTypeCode.value_or(0); }
    int Birthdate() const { return DatabasePlayer->Birthdate.value_or(0); }
    int Reputation() const { return DatabasePlayer->InternationalReputation.value_or(0); }
    /// The row's stars and the card's own; 0 when the row has none.
    int SkillMoves() const;

    /// The same card on a deep copy of its server record.
    Ref<PlayerExpanded> CloneWithUpdatedServerPlayer() const;
    std::string ToString() const;

private:
    static PlayerPosition PositionOf(std::optional<int> column) { return PlayerPosition(column.value_or(-1)); }
};

using PlayerList = std::vector<Ref<PlayerExpanded>>;
using ServerPlayerList = std::vector<Ref<Server::Player>>;
using DatabasePlayerList = std::vector<Ref<SQLite::PlayerLp>>;

/// The first card with this id, or null.
Ref<PlayerExpanded> FindPlayer(const PlayerList& players, const std::string& serverPlayerId);

} // namespace VEXO::Game
