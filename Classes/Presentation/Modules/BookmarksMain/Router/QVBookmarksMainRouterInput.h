#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

// The bookmarks tab opens only the shared destinations.
class QVBookmarksMainRouterInput : public virtual QVBaseRouterInput {};
