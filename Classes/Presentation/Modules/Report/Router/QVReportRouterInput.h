/*
 * Gives the presenter its one way out of the report screen.
 */
#pragma once

class QVReportRouterInput {
public:
    virtual ~QVReportRouterInput() = default;

    virtual void close() = 0;
};
