#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

// The share texts of an object, one per share channel.
class QVShareInfo : public QVBaseObject {
public:
    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
