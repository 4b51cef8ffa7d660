/*
 * Gives the e-mail page a state type that adds nothing to QVBaseState.
 */
#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

class QVLoginEmailState final : public QVBaseState {};
