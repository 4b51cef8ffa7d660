/*
 * Adds nothing of its own: the base router does the navigation behind this screen's router
 * interface.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/SearchDetails/Router/QVSearchDetailsRouterInput.h"

class QVSearchDetailsRouter final : public QVBaseRouter, public QVSearchDetailsRouterInput {};
