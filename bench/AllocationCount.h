// Counts the allocations a stretch of benchmark code makes, through this program's own operator new.
#pragma once

namespace gbench {

// Starts (on) or stops counting; returns the allocations counted since counting last started.
long countAllocations(bool on);

}  // namespace gbench
