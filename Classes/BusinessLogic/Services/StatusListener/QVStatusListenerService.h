#pragma once

#include "Classes/BusinessLogic/Services/PubNubListener/QVListener.h"

// Listens on the channel group "status" and only writes what arrives to the console.
class QVStatusListenerService : public QVListener {};
