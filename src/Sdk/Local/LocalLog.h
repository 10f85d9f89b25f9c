#pragma once

#include "Engine/Json/Json.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::Sdk::LocalLog {

/// analytics.log in the data folder, readable by its owner only.
std::string Path();

/// Adds one line of JSON to the log that takes the place of an analytics service. The oldest lines make room.
/// Returns at once: a worker puts the lines in the file, whole and in the order of the calls. `FrameLoop::Shutdown` and
/// the end of the program wait for it.
void Write(const std::string& event, Json details = {});

/// Ends once the lines written so far are in the file, with whether they all got there since it last ended.
Task<bool> Written();

/// Waits on the calling thread until the lines written so far are in the file: before the program or its data folder
/// goes away.
void Flush();

} // namespace VEXO::Sdk::LocalLog
