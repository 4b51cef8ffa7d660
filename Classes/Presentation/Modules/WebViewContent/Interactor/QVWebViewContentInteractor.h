#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"

// The in-app web page asks nothing of the services.
class QVWebViewContentInteractor final : public QVFeedContentBaseInteractor {};
