#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

// The syndicate carousel block submodule, as its host sees it.
class QVFeedSyndicateCarouselModuleInput : public QVFeedSubmoduleInput {};
