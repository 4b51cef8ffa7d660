#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

// The light reference to one content object: its identity and the few fields a row shows.
class QVFeedObject : public QVBaseObject {
public:
    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }

    // A reference is its own compact form: the same instance, not a copy.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
