#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

// The rankings block submodule, as its host sees it.
class QVFeedRankingsModuleInput : public QVFeedSubmoduleInput {};
