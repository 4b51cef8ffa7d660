#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVFeedObject>("QVFeedObject");
} // namespace

const ObjectMapping& QVFeedObject::objectMapping() {
    static const ObjectMapping mapping =
        ObjectMapping::extending(QVBaseObject::objectMapping(), {});
    return mapping;
}

std::shared_ptr<QVFeedObject> QVFeedObject::compactObject() {
    return std::static_pointer_cast<QVFeedObject>(shared_from_this());
}
