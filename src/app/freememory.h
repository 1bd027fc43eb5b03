#pragma once
// Handing the heap's free pages back to the system, which glibc's allocator
// otherwise keeps for later.
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

inline void returnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace app
