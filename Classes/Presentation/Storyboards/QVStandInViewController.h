#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"

// Where a road leads whose screen is not built yet: a plain page that says so, with the back
// button, so the road opens and returns instead of ending the client. Main thread only.
class QVStandInViewController final : public QVBaseViewController {
public:
    void viewDidLoad() override;
    std::string screenName() override { return "StandIn"; }
};
