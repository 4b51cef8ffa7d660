#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

// The big news block submodule, as its host sees it.
class QVFeedNewsBigModuleInput : public QVFeedSubmoduleInput {};
