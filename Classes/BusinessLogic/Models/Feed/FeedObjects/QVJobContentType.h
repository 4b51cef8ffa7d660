#pragma once

#include <cstdint>

// What a job page shows: a job or one of the three kinds of search-and-hire announcement.
enum class QVJobContentType : uint64_t {
    None = 0,
    Job = 1,
    Search = 2,
    Hire = 3,
    Termination = 4,
};
