#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVNotificationsPaging.h"

// The paging of the feed's notification block.
class QVFeedNotificationsPaging : public QVNotificationsPaging {};
