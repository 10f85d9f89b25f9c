#pragma once

#include "Engine/Net/DatagramSocket.h"
#include "Engine/Tasks/Task.h"

#include <stdexcept>
#include <vector>

namespace VEXO::inline Engine::Dns {

struct ResolutionError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The IPv4 addresses of a host; none when it has only others. A literal answers at once, a name is looked up off
/// the main thread. Throws `ResolutionError` when the look-up fails.
Task<std::vector<IPAddress>> GetHostAddresses(std::string host);

} // namespace VEXO::inline Engine::Dns
