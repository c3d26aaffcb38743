#include "document/TempFolder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarvok_test {

bool RunningAsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

} // namespace tarvok_test
