#include "Engine/Base/Strings.h"
#include "sandbox/Relay/MatchFigures.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

// Plays many full matches for each of a few pairs of sides, and prints their figures per team and match.
//     vexo-match-table [MATCHES]
int main(int argc, char** argv) {
    const std::optional<int> given = argc > 1 ? VEXO::Strings::TryParseInt(argv[1]) : std::optional<int>(200);
    if (argc > 2 || !given || *given <= 0) {
        fmt::print(stderr, "Usage: vexo-match-table [MATCHES]\nPlays MATCHES full matches (200 when not given) for "
                           "each of a few pairs of sides and prints their figures per team and match.\n");
        const bool asked = argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
        return asked ? 0 : 2;
    }
    const int matches = *given;
    fmt::print("{} matches a row; home – away, per team and match.\n\n{}", matches,
               VEXO::Sandbox::FiguresTable(matches));
}
