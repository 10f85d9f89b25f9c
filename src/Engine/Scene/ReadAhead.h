#pragma once

namespace VEXO::inline Engine {

/// Reads the program's own file ahead into the page cache, and maps every compiled layout and the art, settings and
/// texts of the content and keeps their pages in memory, on a worker and once: the first opening of a screen then finds
/// them in memory rather than waiting for the disk, even once the kernel has taken back the page cache for others. The
/// layouts cost the process about 6 MB, the content about 1.2 MB, the program's file only the page cache.
void ReadLayoutsAhead();

} // namespace VEXO::inline Engine
