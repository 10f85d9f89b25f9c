#pragma once

#include "Server/ItemRecords.h"
#include "Server/TrainerRecords.h"
#include "sandbox/Server/Backend.h"

/// The account's training coaches.
namespace VEXO::Sandbox::Coaches {

/// The coaches that a special coach pack can give; none for any other item.
std::vector<Ref<Server::SpecialCoach>> PackCoaches(std::int64_t packCode);

/// Hires one of the pack's coaches, drawn at random, with his fixed traits and the rest drawn from his candidates.
/// Refuses as `COACH_COUNT_IS_OVER` when the account has no room for another coach.
Ref<Server::Trainer> HireFromPack(Backend& host, Account& account, std::int64_t packCode);
/// Hires the coach that a coach or headhunter voucher describes: its grade and traits, normal or special.
Ref<Server::Trainer> HireFromVoucher(Backend& host, Account& account, const Server::ItemOpts& voucher);

/// Hires a normal or a special coach with these traits. Refuses when the account has no room for another coach.
Ref<Server::Trainer> Hire(Backend& host, Account& account, std::int64_t code, const char* type, std::int64_t grade,
                          const OrderedMap<std::string, std::int64_t>& traits);
/// How far a trait may grow under a coach of this grade: one of type 1 to the grade's normal ceiling, any other to its
/// versus ceiling. A special coach may have a versus ceiling of his own.
std::int64_t GradeCeiling(std::int64_t grade, const std::string& traitId);

const std::vector<Ref<Server::Trainer>>& TrainersOf(const Account& account);
std::vector<Ref<Server::Trainer>>& EditTrainers(Account& account);
/// Lets every coach go, and leaves no card marked as trained by one.
void DismissAll(Account& account);

/// Takes the card's coaches off it in every squad and sends each coach that changed. A coach trains a registered card
/// only, so a card that leaves the registry leaves its coaches.
void WithdrawFrom(ResourceList& list, Account& account, const std::string& cardId);

/// How the account's next growths turn out: by each level's chance, or every level reached, or none.
enum class GrowthLuck { Dice, AlwaysGrows, NeverGrows };
void SetGrowthLuck(Account& account, GrowthLuck luck);

/// The whole list.
void SendTrainers(ResourceList& list, const Account& account);

} // namespace VEXO::Sandbox::Coaches
