#include "Engine/Base/Strings.h"
#include "sandbox/Relay/MatchFigures.h"

#include <fmt/format.h>

// Plays many full matches for each of a few pairs of sides, and prints their figures per team and match.
//     vexo-match-table [MATCHES]
int main(int argc, char** argv) {
    const int matches = argc > 1 ? VEXO::Strings::ParseInt(argv[1]) : 200;
    fmt::print("{} matches a row; home – away, per team and match.\n\n{}", matches,
               VEXO::Sandbox::FiguresTable(matches));
}
