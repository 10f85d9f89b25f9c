#pragma once

#include "Engine/Base/TimeSpan.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/ManagerMode/ManagerModePacket.h"

#include <map>
#include <optional>

// What goes into a simulated match, and what comes out. Wherever there are two of something, home comes first.

namespace VEXO::Sandbox {

struct LineUpPlayer {
    /// The id that the feed announces: the card's spid modulo 1,000,000.
    std::int32_t Id = 0;
    /// His OVR.
    int Rating = 0;
    /// A substitute takes the place of whomever he replaces; `GK` keeps a computer side from using him outfield.
    Game::PlayerPosition Position = Game::PlayerPosition::SUB;
};

/// A side's team tactic, in the values that a tactic stores.
struct TeamStyle {
    /// 0 sits deep, 1 is balanced, 2 drops off to counter, 3 wins the ball back at once, 4 presses all over.
    int DefensiveStyle = 1;
    /// These four run from 1 to 10.
    int DefensiveWidth = 5;
    int DefensiveDepth = 5;
    int OffensiveWidth = 5;
    int PlayersInBox = 4;
    /// 0 keeps the ball, 1 is balanced, 2 plays long balls, 3 breaks fast.
    int OffensiveStyle = 1;
};

/// A tactic of the side's squad that its manager may switch to in play: where it puts each starter, by the slot, and
/// its team tactic. A tactic that fields other starters than kick-off's has no places: the eleven on the pitch, whom
/// substitutions alone change, keeps those that it holds.
struct Preset {
    std::optional<std::array<Game::PlayerPosition, Game::Feed::PlayersPerSide>> Places;
    int Mentality = 3;
    TeamStyle Style;
};

struct LineUp {
    static constexpr int NeutralMentality = 3;
    static constexpr int MaxMentality = 6;

    /// The eleven starters, then the substitutes.
    std::array<LineUpPlayer, Game::Feed::SquadSize> Players;
    /// As a tactic stores it: from 0, which shuts up shop, to 6, which throws everyone forward.
    int Mentality = NeutralMentality;
    TeamStyle Style;
    /// Nobody can join for this side; it makes its own substitutions and changes of mentality.
    bool IsComputer = false;
    /// The tactic played from kick-off, and the squad's tactics, by their index.
    int PresetIndex = 0;
    std::map<int, Preset> Presets;
};

struct MatchSetup {
    std::array<LineUp, 2> Sides;
    /// The same seed and the same commands at the same moments give the same match.
    std::uint64_t Seed = 1;
    int MaxSubstitutions = 5;
    /// How long the feed runs. Play keeps the pace of life, and the feed cuts between the moments that it shows.
    TimeSpan Length = 3_min;
};

/// A player's match so far. Each total that the feed has an event for equals the last value that it sent.
struct PlayerFacts {
    /// His last position on the pitch; `SUB` while he has not played.
    Game::PlayerPosition Position = Game::PlayerPosition::SUB;
    /// In tenths.
    int Rating = 60;
    int Stamina = 100;

    int Goals = 0;
    int ShotAttempts = 0;
    int ShotsOnGoal = 0;
    int PassAttempts = 0;
    int PassCompleted = 0;
    /// Won or not.
    int Tackles = 0;
    int Fouls = 0;
    int Offsides = 0;
    int Corners = 0;
    int YellowCards = 0;
    int RedCards = 0;
    int Injuries = 0;

    // The feed does not report these.
    int Assists = 0;
    int TacklesWon = 0;
    int DribbleAttempts = 0;
    int DribblesCompleted = 0;
    int Intercepts = 0;
    int Blocks = 0;
    int Saves = 0;

    bool HasPlayed() const { return Position != Game::PlayerPosition::SUB; }
};

struct SideFacts {
    /// In the order of the line-up.
    std::array<PlayerFacts, Game::Feed::SquadSize> Players;
    /// In percent.
    int Possession = 50;

    /// `Total(&PlayerFacts::Fouls)`
    int Total(int PlayerFacts::* counter) const;
    int Score() const { return Total(&PlayerFacts::Goals); }
};

using MatchFacts = std::array<SideFacts, 2>;

} // namespace VEXO::Sandbox
