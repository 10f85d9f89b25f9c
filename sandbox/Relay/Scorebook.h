#pragma once

#include "sandbox/Relay/MatchJournal.h"

#include <functional>

namespace VEXO::Sandbox {

/// What play writes down. The facts change at once, so that play can read them; each write is also kept for the
/// feed, which makes it when it shows the moment, perhaps seconds later.
class Scorebook {
public:
    using Write = std::function<void(MatchJournal&)>;

    /// Without `keepsWrites` only the facts are kept, which is all that a match played for its figures needs.
    Scorebook(const MatchSetup& setup, bool keepsWrites) : _facts(setup), _keepsWrites(keepsWrites) {}

    const MatchFacts& Facts() const { return _facts.Facts(); }
    const PlayerFacts& FactsOf(const Footballer& player) const { return _facts.FactsOf(player); }
    int SubstitutionsOf(int side) const { return _facts.SubstitutionsOf(side); }
    int StepsInPossession(int side) const { return _stepsInPossession.at(side); }

    /// The writes since the last call, in order.
    std::vector<Write> TakeWrites() { return std::exchange(_writes, {}); }

    void StartHalf(Game::MatchHalfType half) { Note(&MatchJournal::StartHalf, half); }
    void EndHalf(Game::MatchHalfType following) { Note(&MatchJournal::EndHalf, following); }
    void ExtraMinutes(int minutes) { Note(&MatchJournal::ExtraMinutes, minutes); }
    void SetPlayReady(int side, Game::SetPlayType type) { Note(&MatchJournal::SetPlayReady, side, type); }
    void SetPlayStarted(int side, Game::SetPlayType type) { Note(&MatchJournal::SetPlayStarted, side, type); }
    void Count(const Footballer& player, MatchJournal::Counter counter) { Note(&MatchJournal::Count, player, counter); }
    void Goal(const Footballer& scorer) { Note(&MatchJournal::Goal, scorer); }
    void Foul(const Footballer& offender, Game::FoulType type) { Note(&MatchJournal::Foul, offender, type); }
    void Injury(const Footballer& player) { Note(&MatchJournal::Injury, player); }
    void Substitution(int outIndex, const Footballer& substitute) {
        Note(&MatchJournal::Substitution, outIndex, substitute);
    }
    void TakePosition(const Footballer& player) { Note(&MatchJournal::TakePosition, player); }
    /// The feed counts possession by the steps that it shows or passes over, so this goes to the facts alone.
    void CountPossession(int side) { ++_stepsInPossession.at(side); }

private:
    /// The arguments are copied: a player's state then is what the feed reports.
    template <class... Parameters, class... Arguments>
    void Note(void (MatchJournal::*write)(Parameters...), const Arguments&... arguments) {
        (_facts.*write)(arguments...);
        _facts.TakeFeed();
        if (_keepsWrites)
            _writes.emplace_back(
                [write, ... copies = arguments](MatchJournal& journal) { (journal.*write)(copies...); });
    }

    MatchJournal _facts;
    bool _keepsWrites;
    std::vector<Write> _writes;
    std::array<int, 2> _stepsInPossession{};
};

} // namespace VEXO::Sandbox
