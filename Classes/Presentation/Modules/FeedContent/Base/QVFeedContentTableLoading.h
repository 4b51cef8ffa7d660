#pragma once

// A table page's full-screen loader, which its presenter runs while the page loads.
class QVFeedContentTableLoading {
public:
    virtual ~QVFeedContentTableLoading() = default;

    virtual void startLoading() = 0;
    virtual void finishLoading() = 0;
};
