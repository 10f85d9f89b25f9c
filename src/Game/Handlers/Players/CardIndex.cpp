/*
 * Indexes a list of cards by id, then answers squad questions by lookup, falling back to a full
 * walk where lookups would lose cards.
 */
#include "Game/Handlers/Players/CardIndex.h"

#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"

#include <mutex>

namespace VEXO::Game {

CardIndex::CardIndex(Ref<const PlayerList> cards) : _cards(std::move(cards)) {
    _byId.reserve(_cards->size());
    // `emplace` keeps the first card of an id and reports the repeat. The keys are views of the
    // ids, which is why the index holds on to the list.
    for (const auto& card : *_cards)
        _hasRepeatedIds |= !_byId.emplace(card->ServerPlayerId(), card).second;
}

Ref<const CardIndex> CardIndex::Of(const Ref<const PlayerList>& cards) {
    static std::mutex mutex;
    static Ref<const CardIndex> last;
    const std::scoped_lock lock(mutex);
    // Lists are compared by pointer, not content: an equal copy, or two lists asked about in turn,
    // causes a rebuild.
    if (!last || last->_cards != cards)
        last = MakeRef<const CardIndex>(cards);
    return last;
}

PlayerList CardIndex::MembersOf(const TeamSquadData& squad) const {
    PlayerList members;
    for (const std::string& id : squad.PlayerIds()) {
        if (const auto card = _byId.find(id); card != _byId.end())
            members.push_back(card->second);
    }
    return members;
}

std::int64_t CardIndex::TeamSalary(const Ref<TeamSquadData>& squad) const {
    if (_hasRepeatedIds || !squad)
        return PlayersHandler::GetTeamSalary(*_cards, squad);
    std::int64_t salary = 0;
    for (const auto& [id, position] : PlayerPositionHandler::GetPlayersPositionsInSquad({}, squad)) {
        if (!PlayerPositionHandler::IsFieldPlayerPosition(position) || !squad->HasPlayer(id))
            continue;
        // Ids without a card and cards in reserve add nothing.
        if (const auto card = _byId.find(id); card != _byId.end() && card->second->State() != PlayerStates::Reserve)
            salary += card->second->Salary();
    }
    return salary;
}

} // namespace VEXO::Game
