#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"

// The job-page values a reference of a job or an announcement has not got: a description and a
// source link of the job itself. The news page asks every reference for values of the same names
// and gets its own fields (QVFeedObject); answering the job page here keeps the two apart.
class QVJobContentReference : public QVJobContent {
public:
    std::optional<std::string> getDesc() const final { return std::nullopt; }
    platform::OptionalURL getSourceURL() const final { return std::nullopt; }
};
