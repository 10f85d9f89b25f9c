#pragma once

#include "Engine/Net/DatagramSocket.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::inline Engine::Dns {

/// The first IPv4 address of a host, looked up on a worker; a literal is returned at once.
/// Throws `std::runtime_error` when the host has none.
Task<IPAddress> Resolve(std::string host);

} // namespace VEXO::inline Engine::Dns
