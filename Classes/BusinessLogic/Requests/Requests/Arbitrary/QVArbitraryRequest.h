#pragma once

#include "Classes/BusinessLogic/Requests/QVRequest.h"

// A request with no endpoint of its own: the arbitrary-request service gives method and path.
class QVArbitraryRequest final : public QVRequest {};
