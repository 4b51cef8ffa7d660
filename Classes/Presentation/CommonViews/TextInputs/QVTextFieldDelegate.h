#pragma once

#include "Platform/UI/TextFieldDelegate.h"

// The delegate type of the application's text fields; it asks nothing beyond the platform's.
class QVTextFieldDelegate : public platform::TextFieldDelegate {};
