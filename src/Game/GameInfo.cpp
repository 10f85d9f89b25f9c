/*
 * Reads the content's revision from GameInfo.json through the content bundles and keeps the first
 * one that is not empty, so later calls neither load nor parse it again.
 */
#include "Game/GameInfo.h"

#include "Core/Cdn/ContentBundles.h"
#include "Engine/Json/Record.h"

namespace VEXO::Game {

VEXO_RECORD(GameInfo, Key("revision", &GameInfo::Revision))

std::string GameInfoUtil::GetResRevision() {
    if (!_resRevision.empty())
        return _resRevision;
    const std::optional<std::string> asset =
        Core::ServiceLocator::Get<Core::Cdn::ContentBundles>().LoadData("GameInfo.json");
    if (!asset)
        return "dev";
    _resRevision = ParseJson<GameInfo>(*asset).Revision;
    return _resRevision;
}

} // namespace VEXO::Game
