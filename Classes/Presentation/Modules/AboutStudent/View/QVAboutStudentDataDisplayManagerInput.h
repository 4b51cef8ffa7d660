#pragma once

#include <memory>

class QVCountry;

// Told the country a member turned the wheel to.
class QVAboutStudentDataDisplayManagerInput {
public:
    virtual ~QVAboutStudentDataDisplayManagerInput() = default;

    virtual void didSelectObject(const std::shared_ptr<QVCountry>& country) = 0;
};
