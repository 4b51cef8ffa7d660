#pragma once

#include <memory>

namespace i18n::phonenumbers {
class PhoneNumber;
}

namespace platform {

// A parsed telephone number; only PhoneNumberUtil reads it.
class PhoneNumber {
public:
    explicit PhoneNumber(std::shared_ptr<const i18n::phonenumbers::PhoneNumber> number)
        : number_(std::move(number)) {}

    const i18n::phonenumbers::PhoneNumber& value() const { return *number_; }

private:
    std::shared_ptr<const i18n::phonenumbers::PhoneNumber> number_;
};

} // namespace platform
