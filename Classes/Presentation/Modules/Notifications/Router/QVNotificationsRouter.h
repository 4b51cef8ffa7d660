/*
 * Combines the shared router implementation with the notifications router interface, adding
 * nothing itself.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Notifications/Router/QVNotificationsRouterInput.h"

class QVNotificationsRouter final : public QVBaseRouter, public QVNotificationsRouterInput {};
