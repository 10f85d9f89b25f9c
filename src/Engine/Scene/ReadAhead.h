#pragma once

namespace VEXO::inline Engine {

/// Has the kernel read every compiled layout, and the program's own file, ahead of their first use, on a worker and
/// once: the first opening of a screen then finds them in memory rather than waiting for the disk. It costs the page
/// cache only, which the kernel takes back when it needs the room, and none of the process's own memory.
void ReadLayoutsAhead();

} // namespace VEXO::inline Engine
