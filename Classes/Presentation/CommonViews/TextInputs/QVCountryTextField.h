#pragma once

#include <memory>

class QVTextField;
class QVTextFieldCollection;

// The sign-up forms' country field: "Select country" until a country is picked from the wheel
// below it, with the select mark on its right; no caret, no edit menu.
class QVCountryTextField final {
public:
    static std::shared_ptr<QVTextField> addToCollection(QVTextFieldCollection& collection);
};
