#pragma once

#include <functional>

// One unit of work of a QVQueue. Started at most once at a time; may be started again once
// finished.
class QVTask {
public:
    bool isStarted = false;
    bool isFinished = false;
    std::function<void()> handler;
    std::function<void()> finishHandler;

    void start();
    void finish();
};
