#pragma once

// What the debug options presenter tells its view.
class QVDebugOptionsViewInput {
public:
    virtual ~QVDebugOptionsViewInput() = default;

    virtual void setupInitialState() = 0;
};
