#pragma once
// By default the heap behaves as in the host: a contestant growing big blocks
// gets them mapped afresh and pays their page faults on every run.
// --warm-heap keeps freed blocks in the heap, leaving the work alone.
#include <malloc.h>
#include <string_view>

namespace vorna::bench {

// Takes --warm-heap out of the arguments; true when it was there.
inline bool takeWarmHeapFlag(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--warm-heap") {
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            mallopt(M_MMAP_THRESHOLD, 256 << 20);
            mallopt(M_TRIM_THRESHOLD, 512 << 20);
            return true;
        }
    return false;
}

}  // namespace vorna::bench
