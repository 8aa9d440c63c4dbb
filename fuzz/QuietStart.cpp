// libFuzzer's start-up hook for the targets that need nothing but a quiet log.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}
