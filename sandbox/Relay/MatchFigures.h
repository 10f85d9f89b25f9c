#pragma once

#include "sandbox/Relay/MatchSetup.h"

#include <string>

namespace VEXO::Sandbox {

/// A side's figures per match, averaged over many.
struct SideFigures {
    double Goals = 0;
    double Shots = 0;
    double ShotsOnTarget = 0;
    double Passes = 0;
    /// In percent, as are the two below.
    double PassAccuracy = 0;
    double Tackles = 0;
    double Fouls = 0;
    double Corners = 0;
    double Offsides = 0;
    double Possession = 0;
    double Wins = 0;
};

struct MatchFigures {
    int Matches = 0;
    std::array<SideFigures, 2> Sides;
    double Draws = 0;
};

/// A 4-4-2 of equally good players.
LineUp AverageLineUp(int rating = 75);

/// Plays that many matches in full, with the seeds that follow the setup's.
MatchFigures PlayMatches(MatchSetup setup, int matches);

/// The figures of many matches for sides that differ in one thing each, as a Markdown table.
std::string FiguresTable(int matches);

} // namespace VEXO::Sandbox
