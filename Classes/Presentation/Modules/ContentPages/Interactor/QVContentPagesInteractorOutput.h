/*
 * Receives the answers to the first fetch and to later ones through the same two calls, so the
 * receiver must remember which fetch it awaits.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <vector>

class QVBaseObject;

// The chunks of the pager's list.
class QVContentPagesInteractorOutput {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    virtual ~QVContentPagesInteractorOutput() = default;

    virtual void didReceiveObjectsChunk(const std::optional<Objects>& objects) = 0;
    virtual void didFailToReceiveObjectsChunkWithError(const QVError& error) = 0;
};
