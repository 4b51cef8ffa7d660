/*
 * Events the student form reports to whoever drives it: lifecycle, edits, and requests to skip,
 * retry, load countries or go on. Callers hold it through an interface with a virtual destructor,
 * so deleting through it is well defined.
 */
#pragma once

#include <memory>
#include <string>

class QVCountry;

class QVAboutStudentViewOutput {
public:
    virtual ~QVAboutStudentViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewAppearEvent() = 0;
    virtual void didRequestSkip() = 0;
    virtual void didRequestCountriesList() = 0;
    // Each with the field's whole text.
    virtual void didSetSchoolName(const std::string& schoolName) = 0;
    virtual void didSetDegree(const std::string& degree) = 0;
    virtual void didSetFieldOfStudy(const std::string& fieldOfStudy) = 0;
    virtual void didSetGraduationYear(const std::string& graduationYear) = 0;
    virtual void didSelectCountry(const std::shared_ptr<QVCountry>& country) = 0;
    virtual void didRequestNextStep() = 0;
    virtual void didRequestRetry() = 0;
};
