#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

// The syndicate banner block submodule, as its host sees it.
class QVFeedSyndicateBannerModuleInput : public QVFeedSubmoduleInput {};
