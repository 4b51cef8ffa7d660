#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>

class QVBaseObject;

// The job page's content: a job or announcement, full or as its list reference; until the title
// is first shown it may be a bare reference that only names a kind and an id.
class QVJobContentState final : public QVBaseState {
public:
    std::shared_ptr<QVBaseObject> jobContent;
};
