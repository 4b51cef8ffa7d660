#pragma once

// Where the debug options go: back.
class QVDebugOptionsRouterInput {
public:
    virtual ~QVDebugOptionsRouterInput() = default;

    virtual void closeModule() = 0;
};
