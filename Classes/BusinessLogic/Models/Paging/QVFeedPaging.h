#pragma once

#include <cstdint>

// The home feed's paging by sequence number, filled from the answer's "seq_num" and "default"
// and sent back with the next request.
class QVFeedPaging {
public:
    uint64_t sequenceNumber = 0;
    uint64_t limit = 50;
    // The answer was the default stream.
    bool isDefault = false;
};
