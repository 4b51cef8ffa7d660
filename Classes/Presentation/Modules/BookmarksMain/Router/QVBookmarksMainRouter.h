/*
 * Joins the shared router to the bookmarks tab's router interface, adding no destinations.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/BookmarksMain/Router/QVBookmarksMainRouterInput.h"

class QVBookmarksMainRouter final : public QVBaseRouter, public QVBookmarksMainRouterInput {};
