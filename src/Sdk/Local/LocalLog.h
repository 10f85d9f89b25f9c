#pragma once

#include "Engine/Json/Json.h"

namespace VEXO::Sdk::LocalLog {

/// analytics.log in the data folder, readable by its owner only.
std::string Path();

/// Adds one line of JSON to the log that takes the place of an analytics service. The oldest lines make room.
/// False when the file cannot be written.
bool Write(const std::string& event, Json details = {});

} // namespace VEXO::Sdk::LocalLog
