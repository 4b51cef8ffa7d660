#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>

class QVFeedObject;

// The report screen's state: the item being reported, set once when the screen opens.
class QVReportState final : public QVBaseState {
public:
    std::shared_ptr<QVFeedObject> object;
};
