#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>

class QVMailItem;
class QVShareItem;

// The share texts of an object, one per share channel; a channel the server left out has none.
class QVShareInfo : public QVModel<QVShareInfo, QVBaseObject> {
public:
    std::shared_ptr<QVMailItem> mailItem;
    std::shared_ptr<QVShareItem> facebookItem;
    std::shared_ptr<QVShareItem> messagesItem;
    std::shared_ptr<QVShareItem> twitterItem;
    std::shared_ptr<QVShareItem> otherItem;

    static const ObjectMapping& objectMapping();
};
