#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

// The simple news block submodule, as its host sees it.
class QVFeedNewsSimpleModuleInput : public QVFeedSubmoduleInput {};
