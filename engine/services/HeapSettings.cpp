#include "engine/services/HeapSettings.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

bool HeapSettings::ReturnFreedMemory() {
#ifdef __GLIBC__
    // Each setting also stops glibc moving it as blocks come and go.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesFrom)) == 1 &&
           mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptAtTop)) == 1;
#else
    return false;
#endif
}

}  // namespace engine
