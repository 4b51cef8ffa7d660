#pragma once

#include <functional>

// One unit of work of a QVQueue. Started at most once at a time; may be started again once
// finished. Main queue only, like the queue that owns it.
class QVTask {
public:
    std::function<void()> handler;
    std::function<void()> finishHandler;

    bool isStarted() const;
    bool isFinished() const;
    void start();
    void finish();

private:
    bool isStarted_ = false;
    bool isFinished_ = false;
};
