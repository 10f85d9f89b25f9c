#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"

#include <string_view>
#include <unordered_map>

namespace VEXO::Game {

/// One list of cards by their server ids, so that what a squad names is found without walking the account. A list of
/// cards is never changed once made, so its index is built once: the index of the last list asked about is kept.
class CardIndex {
public:
    explicit CardIndex(Ref<const PlayerList> cards);

    /// The index of `cards`, built only when they are not the list asked about last. Any thread may ask.
    static Ref<const CardIndex> Of(const Ref<const PlayerList>& cards);

    /// The squad's members in its order, the first card of each id, as many of them as the cards hold.
    PlayerList MembersOf(const TeamSquadData& squad) const;
    /// `PlayersHandler::GetTeamSalary` of the whole list, looking up only the squad's slots.
    std::int64_t TeamSalary(const Ref<TeamSquadData>& squad) const;

private:
    Ref<const PlayerList> _cards;
    std::unordered_map<std::string_view, Ref<PlayerExpanded>> _byId;
    /// Two cards of one id: then only a walk over all of them keeps every card's salary.
    bool _hasRepeatedIds = false;
};

} // namespace VEXO::Game
