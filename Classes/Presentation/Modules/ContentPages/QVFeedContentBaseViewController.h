#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVContentPageTitleStyle.h"

// The base of the content pages' screens; the navigation controller gives them their own title
// style.
class QVFeedContentBaseViewController : public QVBaseViewController,
                                        public QVContentPageTitleStyle {};
