#pragma once

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Json.h"

#include <cerrno>

namespace VEXO::Game {

/// `content/config/<name>.json`. Throws when it is missing or malformed.
inline Json ReadConfigFile(const std::string& name) {
    const std::string path = Paths::Content() + "/config/" + name + ".json";
    const auto text = Files::Read(path);
    if (!text)
        throw FileError(path, ENOENT);
    return Json::Parse(*text);
}

} // namespace VEXO::Game
