/*
 * Asks glibc to trim its heap, and does nothing with other C libraries.
 */
#include "engine/platform/memory.hpp"

#include <malloc.h>

void platform::ReturnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
