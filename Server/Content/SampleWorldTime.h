#pragma once

#include <cstdint>

namespace server {

class AccountStore;

// When a data folder's sample world begins: the time the folder was made, kept in it, so its
// dates read the same on every start. The sample content is written for one day, the day after
// its newest news; its dates move by whole days to the world's day.
class SampleWorldTime {
public:
    // The day the sample content's own dates are written for.
    static int64_t scriptDay();
    // The world's time kept in the folder; `now` for a new folder, and the script's own day for a
    // folder made before the time was kept.
    static int64_t of(AccountStore& accounts, bool newFolder, int64_t now);
    // What moves a date of the sample content to the world's day.
    static int64_t dayShift(int64_t worldTime);
};

} // namespace server
