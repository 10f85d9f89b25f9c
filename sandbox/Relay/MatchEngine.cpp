/*
 * Advances a match in fixed steps: the play moves and is resolved, then the clock tires the
 * players, makes waiting substitutions and lets computer managers react. Commands come in between
 * steps and change tactics or places at once, while substitutions from managers of either kind
 * join one queue. The halves run from First through Second to EndOfGame, after which steps and
 * commands have no effect.
 */
#include "sandbox/Relay/MatchEngine.h"

#include "sandbox/Relay/PlayingAreas.h"

#include <cmath>

namespace VEXO::Sandbox {

namespace Feed = Game::Feed;
using Game::MatchHalfType;

namespace {

constexpr int StepsPerReview = 2 * Pitch::StepsPerSecond;
/// The client ignores goals and substitutions for two seconds after the start, so the kick-off is held a little.
constexpr int KickOffDelaySteps = 3 * Pitch::StepsPerSecond;
/// The minutes at which a computer manager brings on fresh legs.
constexpr std::array SubstitutionMinutes{58, 68, 78};
/// A substitution waits for the ball to go dead, but not for longer than this.
constexpr int LongestWaitSteps = 150 * Pitch::StepsPerSecond;

} // namespace

MatchEngine::MatchEngine(const MatchSetup& setup, int breakSteps, bool keepsWrites)
    : _setup(setup),
      _dice(setup.Seed),
      _sides{Eleven(0, setup.Sides[0]), Eleven(1, setup.Sides[1])},
      _book(setup, keepsWrites),
      _play(_sides, _book, _dice),
      _breakSteps(breakSteps),
      _presetIndex{setup.Sides[0].PresetIndex, setup.Sides[1].PresetIndex} {
    PrepareHalf(MatchHalfType::First);
}

void MatchEngine::Step() {
    if (IsOver())
        return;
    // Counts through pauses and both halves, unlike the step of the half, so the age of a request
    // can be measured across the break.
    ++_steps;
    _play.Move();
    _play.Resolve();
    RunClock();
}

void MatchEngine::PlayToEnd() {
    while (!IsOver())
        Step();
}

// The clock stands at 0 or 2700 while the step of the half is negative. Step 6005 of the second
// half gives 2700 + 600 = 3300 seconds.
int MatchEngine::MatchSeconds() const {
    const bool isFirst = _half == MatchHalfType::First || _half == MatchHalfType::None;
    return (isFirst ? 0 : HalfSeconds) + std::max(_stepOfHalf, 0) / Pitch::StepsPerSecond;
}

std::array<int, 2> MatchEngine::Possession() const {
    const int home = _book.StepsInPossession(0);
    const int all = home + _book.StepsInPossession(1);
    // Home 3 steps of 8 is 37.5, rounded to 38, and away gets the remaining 62, so the two add up
    // to 100. Before anyone has had the ball it is 50 each.
    const int share = all > 0 ? static_cast<int>(std::lround(100.0 * home / all)) : 50;
    return {share, 100 - share};
}

void MatchEngine::PrepareHalf(MatchHalfType half) {
    const bool isFirst = half == MatchHalfType::First;
    const int pause = isFirst ? 0 : _breakSteps;
    _half = half;
    _stepOfHalf = -pause;
    _extraMinutes = isFirst ? _dice.Range(1, 4) : _dice.Range(2, 6);
    _isExtraTimeAnnounced = false;
    // The play goes on being stepped during the pause, so its delay must include it: a break of 50
    // steps gives 50 + 30 = 80.
    _play.PrepareKickOff(isFirst ? 0 : 1, pause + KickOffDelaySteps);
}

void MatchEngine::RunClock() {
    // The step just played. The member is already one ahead, and MatchSeconds reads the member.
    const int step = _stepOfHalf++;
    if (step < 0)
        return;
    if (step == 0)
        _book.StartHalf(_half);
    // Two added minutes make 2820 seconds, or 28200 steps. From then on each step asks the play
    // whether the half can end, so it may run longer.
    if (step >= HalfLength() * Pitch::StepsPerSecond && _play.CanEndHalf())
        return EndHalf();

    Tire();
    SubstituteAtStoppage();
    const int regularEnd = Game::MatchTimeConstants::HalfTimesSeconds().at(_half);
    // The flag is touched only once the last regular minute has begun, and the exchange then lets
    // a single announcement through. PrepareHalf clears it for the next half.
    if (MatchSeconds() >= regularEnd - 60 && !std::exchange(_isExtraTimeAnnounced, true))
        _book.ExtraMinutes(_extraMinutes);
    if (step % StepsPerReview != 0)
        return;
    for (const int side : {0, 1}) {
        if (_setup.Sides[side].IsComputer)
            ManageComputerSide(side);
    }
}

void MatchEngine::EndHalf() {
    const MatchHalfType following = _half == MatchHalfType::First ? MatchHalfType::Second : MatchHalfType::EndOfGame;
    _book.EndHalf(following);
    // PrepareHalf sets the clock back. At the end of the match it is left alone, so MatchSeconds
    // keeps the final time.
    if (following == MatchHalfType::Second)
        PrepareHalf(following);
    else
        _half = following;
}

/// A player who ran flat out all match would lose about two thirds of his stamina, and more when told to attack.
void MatchEngine::Tire() {
    // Spread over the 54000 steps of regular time: a player who stands still loses 8 points and
    // one at sprint speed 68, before the side's attitude scales it. Added time costs extra.
    const float perStep = 100.0f / static_cast<float>(2 * HalfSeconds * Pitch::StepsPerSecond);
    for (Eleven& side : _sides) {
        const float keenness = 1 + 0.25f * side.Attitude();
        for (Footballer& player : side.Players) {
            const float effort = 0.08f + 0.6f * Pitch::Length(player.Velocity) / Pitch::SprintSpeed;
            player.Stamina = std::max(player.Stamina - perStep * effort * keenness, 1.0f);
        }
    }
}

void MatchEngine::Command(int side, const Game::Q7FeEvent& command) {
    using namespace Game;
    if (IsOver())
        return;
    if (const auto* mentality = dynamic_cast<const Q7FeEventCommandMentality*>(&command)) {
        SetTactic(side, mentality->Tactic);
        RememberTactic(side, mentality->SelectedIndex, mentality->Tactic);
    } else if (const auto* tactic = dynamic_cast<const Q7FeEventCommandTactic*>(&command)) {
        if (tactic->SelectedIndex < tactic->Tactics->size())
            SetTactic(side, tactic->Tactics->at(tactic->SelectedIndex));
        // Only the selected tactic is played now, but all are remembered for a later SwitchPreset.
        for (std::size_t preset = 0; preset < tactic->Tactics->size(); ++preset)
            RememberTactic(side, static_cast<int>(preset), tactic->Tactics->at(preset));
    } else if (const auto* swaps = dynamic_cast<const Q7FeEventCommandSwapPlayer*>(&command)) {
        for (std::size_t i = 0; i < swaps->Num && i < swaps->SwapPlayers->size(); ++i)
            _requests.push_back({side, swaps->SwapPlayers->at(i), _steps});
    } else if (const auto* squad = dynamic_cast<const Q7FeEventCommandChangeSquadSetting*>(&command)) {
        // A tactic chosen in play comes with nothing but its index, unless its eleven was changed too.
        if (squad->TacticIdx != _presetIndex.at(side))
            SwitchPreset(side, squad->TacticIdx);
        // This follows the switch, which sets the new preset's own places, so that the eleven sent
        // along replaces them. Only an eleven that Rearrange accepts is remembered.
        if (squad->Flags & FormationChangeFlags::FormationMask && Rearrange(side, *squad->SquadPlayerInfos))
            _sentSquads.at(side)[squad->TacticIdx] = *squad->SquadPlayerInfos;
    }
}

/// A mentality command carries the whole tactic, in which a style of 0 and widths of 0 stand for "unchanged".
void MatchEngine::SetTactic(int side, const Game::TeamTacticSlotDef& tactic) {
    Eleven& eleven = _sides.at(side);
    eleven.Mentality = std::min<int>(tactic.TeamMentality, LineUp::MaxMentality);
    if (tactic.DefWidth == 0)
        return;
    eleven.Style = {.DefensiveStyle = tactic.DefensiveStyle,
                    .DefensiveWidth = tactic.DefWidth,
                    .DefensiveDepth = tactic.DefDepth,
                    .OffensiveWidth = tactic.OffWidth,
                    .PlayersInBox = tactic.OffPlayerInBox,
                    .OffensiveStyle = tactic.OffensiveStyle};
}

void MatchEngine::RememberTactic(int side, int preset, const Game::TeamTacticSlotDef& tactic) {
    auto& sent = _sentTactics.at(side);
    // Without an earlier entry there is nothing to merge into, so even a tactic with a mentality
    // alone is stored whole.
    if (const auto before = sent.find(preset); before != sent.end() && tactic.DefWidth == 0)
        before->second.TeamMentality = tactic.TeamMentality;
    else
        sent[preset] = tactic;
}

/// At a throw-in, a free kick or a goal kick; not while the scorers celebrate, so that the news of each has the
/// screen to itself.
void MatchEngine::SubstituteAtStoppage() {
    if (_requests.empty())
        return;
    const auto stoppage = _play.Stoppage();
    const bool isStopped =
        stoppage && *stoppage != Game::SetPlayType::KickOff && *stoppage != Game::SetPlayType::PenaltyKick;
    // Requests are queued in order of time, so the front one has waited longest. Once it has
    // waited 1500 steps, the whole queue goes through, newer requests included.
    if (!isStopped && _steps - _requests.front().Step < LongestWaitSteps)
        return;
    // The queue is emptied first, so a request that Substitute refuses is dropped and not tried
    // again.
    for (const Request& request : std::exchange(_requests, {}))
        Substitute(request.Side, request.Swap);
}

void MatchEngine::Substitute(int side, Game::SwapPlayerDef swap) {
    const int firstIndex = side * Feed::SquadSize;
    if (swap.InPlayerIndex < firstIndex || swap.InPlayerIndex >= firstIndex + Feed::SquadSize)
        return;
    const int benchPlace = swap.InPlayerIndex - firstIndex;
    auto& players = _sides.at(side).Players;
    // The rules are checked now and not when the request was made, because the player may have
    // been replaced or sent off during the wait. A repeated request ends here, as the place
    // already carries the newcomer's index.
    const auto leaving = std::ranges::find(players, swap.OutPlayerIndex, &Footballer::Index);
    if (leaving == players.end() || leaving->IsSentOff || Facts()[side].Players[benchPlace].HasPlayed() ||
        _book.SubstitutionsOf(side) >= _setup.MaxSubstitutions)
        return;

    // The newcomer takes over the entry with its role, position and velocity. The book is told
    // last, since it is handed this same entry.
    leaving->Index = swap.InPlayerIndex;
    leaving->Rating = static_cast<float>(_setup.Sides[side].Players[benchPlace].Rating);
    leaving->Stamina = 100;
    _book.Substitution(swap.OutPlayerIndex, *leaving);
}

bool MatchEngine::Rearrange(int side, std::span<const Game::SquadPlayerInfoDef> starters) {
    const auto roleOf = [](const Game::SquadPlayerInfoDef& starter) {
        return static_cast<Game::PlayerPosition>(starter.Pos);
    };
    const bool areAllOnPitch = std::ranges::all_of(
        starters, [&](const auto& starter) { return PlayingAreaCentres().contains(roleOf(starter)); });
    // All checks come before the first change, and the size check also keeps the transform below
    // within its array.
    if (starters.size() != _sides.at(side).Players.size() || !areAllOnPitch ||
        std::ranges::count(starters, Game::PlayerPosition::GK, roleOf) != 1)
        return false;

    std::array<Game::PlayerPosition, Game::Feed::PlayersPerSide> places{};
    std::ranges::transform(starters, places.begin(), roleOf);
    Place(side, places);
    return true;
}

void MatchEngine::Place(int side, const std::array<Game::PlayerPosition, Game::Feed::PlayersPerSide>& places) {
    auto& players = _sides.at(side).Players;
    // Slot k takes the k-th role, whoever fills it. Nobody is moved here; only roles change, and
    // the book hears of each slot.
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        players[slot].Role = places.at(slot);
        _book.TakePosition(players[slot]);
    }
}

void MatchEngine::SwitchPreset(int side, int preset) {
    const auto& presets = _setup.Sides.at(side).Presets;
    const auto found = presets.find(preset);
    if (found == presets.end())
        return;
    _presetIndex.at(side) = preset;
    // Places and team tactic are looked up separately, so a manager who sent only one of them
    // still gets the other from the setup. A preset without places leaves the eleven as it stands.
    if (const auto sent = _sentSquads.at(side).find(preset); sent != _sentSquads.at(side).end())
        Rearrange(side, sent->second);
    else if (found->second.Places)
        Place(side, *found->second.Places);
    if (const auto sent = _sentTactics.at(side).find(preset); sent != _sentTactics.at(side).end()) {
        SetTactic(side, sent->second);
    } else {
        _sides.at(side).Mentality = found->second.Mentality;
        _sides.at(side).Style = found->second.Style;
    }
}

/// Late in the match it chases a deficit or guards a lead, and replaces the most tired with the best who are left.
void MatchEngine::ManageComputerSide(int side) {
    const int minute = MatchSeconds() / 60;
    const auto substitutionsDue = std::ranges::count_if(SubstitutionMinutes, [&](int due) { return due <= minute; });
    const int lead = Facts()[side].Score() - Facts()[1 - side].Score();
    const int urgency = static_cast<int>(substitutionsDue);
    // Reckoned from the setup's mentality, so repeated reviews do not add up. In minute 70 two
    // substitutions are due: a side two goals down gets -2 * 2 = -4, held to -3, and so plays 3
    // higher; one goal up, it plays 2 lower. Before minute 58 the urgency is 0.
    _sides[side].Mentality =
        std::clamp(_setup.Sides[side].Mentality - std::clamp(lead * urgency, -3, 2), 0, LineUp::MaxMentality);
    // Requests still waiting count as made, or each review until the next stoppage would ask
    // again.
    const auto waiting = std::ranges::count(_requests, side, &Request::Side);
    if (_book.SubstitutionsOf(side) + waiting >= substitutionsDue)
        return;

    const auto& squad = _setup.Sides[side].Players;
    std::optional<int> best;
    for (int place = Feed::PlayersPerSide; place < Feed::SquadSize; ++place) {
        const bool isAvailable =
            !Facts()[side].Players[place].HasPlayed() && squad[place].Position != Game::PlayerPosition::GK;
        // Between equal ratings the earlier place on the bench wins.
        if (isAvailable && (!best || squad[place].Rating > squad[*best].Rating))
            best = place;
    }
    const Footballer* mostTired = std::ranges::min(_sides[side].Active(), {}, &Footballer::Stamina);
    // If the keeper is the most tired, no one is replaced in this review.
    if (best && !mostTired->IsKeeper())
        _requests.push_back(
            {side, {.OutPlayerIndex = mostTired->Index, .InPlayerIndex = side * Feed::SquadSize + *best}, _steps});
}

} // namespace VEXO::Sandbox
