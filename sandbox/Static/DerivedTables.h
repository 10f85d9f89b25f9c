#pragma once

#include "Engine/Json/Json.h"

namespace VEXO::Sandbox::Tables {

/// Adds the rows that follow from the world's teams, nations, classes and traits.
void AddWorldTables(Json& tables);

/// Adds the rows that grow with a level or a division.
void AddProgressionTables(Json& tables);

} // namespace VEXO::Sandbox::Tables
