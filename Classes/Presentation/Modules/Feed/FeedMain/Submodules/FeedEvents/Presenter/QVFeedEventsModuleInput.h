#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

// The events block submodule, as its host sees it.
class QVFeedEventsModuleInput : public QVFeedSubmoduleInput {};
