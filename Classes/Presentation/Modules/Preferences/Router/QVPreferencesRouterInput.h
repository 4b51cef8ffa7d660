/*
 * The one transition the presenter can ask of the router.
 */
#pragma once

class QVPreferencesRouterInput {
public:
    virtual ~QVPreferencesRouterInput() = default;

    virtual void close() = 0;
};
