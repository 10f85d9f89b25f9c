#pragma once

#include <string>

namespace VEXO::inline Engine {
class Schema;
}

namespace VEXO::Game {

/// What the content says of itself. It comes with the content that is downloaded before login, as "GameInfo.json".
struct GameInfo {
    /// The revision of the content, shown in the settings.
    std::string Revision = "dev";

    static const Schema& Keys();
};

/// The revision of the content that is installed.
class GameInfoUtil {
public:
    /// "dev" while no downloaded content carries its game information; it is looked for again at the next call.
    std::string GetResRevision();

private:
    std::string _resRevision;
};

} // namespace VEXO::Game
