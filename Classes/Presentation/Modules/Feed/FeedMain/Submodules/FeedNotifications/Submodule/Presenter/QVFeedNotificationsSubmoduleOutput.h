#pragma once

#include "Platform/Navigation/ModuleOutput.h"

// The strip that hosts the cards; the cards report nothing to it directly.
class QVFeedNotificationsSubmoduleOutput : public platform::ModuleOutput {};
