#pragma once

class KVBSnacksWindow;

// How long a bar stays on screen once its show animation has finished, in seconds, and how far
// below the top of the screen it comes to rest.
class KVBSnacksWindowDatasource {
public:
    virtual ~KVBSnacksWindowDatasource() = default;

    virtual double snacksWindowSnackBarVisibilityDuration(KVBSnacksWindow& window) = 0;
    virtual double snacksWindowSnackBarTopInset(KVBSnacksWindow&) { return 0; }
};
