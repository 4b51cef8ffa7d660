#pragma once

#include <chrono>

// A point in time, as the platform's date object is.
using QVDate = std::chrono::system_clock::time_point;
