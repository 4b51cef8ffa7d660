#pragma once

#include "Platform/UI/Point.h"

class KVBSnacksWindow;

// How long a bar stays on screen once its show animation has finished, in seconds, how far below
// the top of the screen it comes to rest, and where a touch on it belongs to the screen beneath.
class KVBSnacksWindowDatasource {
public:
    virtual ~KVBSnacksWindowDatasource() = default;

    virtual double snacksWindowSnackBarVisibilityDuration(KVBSnacksWindow& window) = 0;
    virtual double snacksWindowSnackBarTopInset(KVBSnacksWindow&) { return 0; }
    // The point in the window's coordinates.
    virtual bool snacksWindowPassesTouchAtPoint(const KVBSnacksWindow&, platform::Point) {
        return false;
    }
};
