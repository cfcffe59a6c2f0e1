#pragma once

// The number of heap allocations the program has made so far. Linking AllocationCounter.cpp
// replaces the global operator new, so every allocation of the program is counted.
long heapAllocations();
