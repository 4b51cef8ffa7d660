#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Profile/QVUpdateProfileTagsRequestParameters.h"

// The wizard's tag step sends what the profile's tag update sends.
class QVWizardTagsRequestParameters final : public QVUpdateProfileTagsRequestParameters {};
