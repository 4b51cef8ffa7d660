/*
 * Abstract closing interface that keeps callers free of the navigation behind it.
 */
#pragma once

class QVChatsUsersRouterInput {
public:
    virtual ~QVChatsUsersRouterInput() = default;

    virtual void close() = 0;
};
