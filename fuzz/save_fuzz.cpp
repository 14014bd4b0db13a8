// libFuzzer target: bytes through the whole reading path of the saved game (see save_fuzz_input.h).
#include "save_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSaveFuzzInput(data, size);
    return 0;
}
