// libFuzzer target: deciphered saved-game XML straight to the parser and the checks (see
// save_fuzz_input.h).
#include "save_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSaveXmlFuzzInput(data, size);
    return 0;
}
