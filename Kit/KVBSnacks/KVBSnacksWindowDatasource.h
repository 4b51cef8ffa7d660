#pragma once

class KVBSnacksWindow;

// How long a bar stays on screen once its show animation has finished, in seconds.
class KVBSnacksWindowDatasource {
public:
    virtual ~KVBSnacksWindowDatasource() = default;

    virtual double snacksWindowSnackBarVisibilityDuration(KVBSnacksWindow& window) = 0;
};
