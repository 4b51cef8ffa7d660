#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>
#include <vector>

class QVCountry;

class QVAttachPhoneNumberState final : public QVBaseState {
public:
    // Whose calling code and region the number is read with; none when the locale has no
    // country and none was picked.
    std::shared_ptr<QVCountry> selectedCountry;
    // The list the picker shows last.
    std::vector<std::shared_ptr<QVCountry>> countries;
};
