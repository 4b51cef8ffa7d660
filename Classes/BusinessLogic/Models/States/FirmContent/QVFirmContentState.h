#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>

class QVFeedObject;
class QVFirm;

// The firm page's firm: the list reference it was opened with and the full firm last received.
class QVFirmContentState final : public QVBaseState {
public:
    std::shared_ptr<QVFirm> firm;
    std::shared_ptr<QVFeedObject> feedFirm;
};
