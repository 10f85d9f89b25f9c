#pragma once

#include <string>

/// Writes the client's copy of the world.
namespace VEXO::Sandbox::World {

/// Replaces the SQLite file at the path.
void WriteDatabase(const std::string& path);

/// Writes `<collection>/World.json` below the folder for each string collection that names something of the world.
void WriteNameTables(const std::string& folder);

} // namespace VEXO::Sandbox::World
