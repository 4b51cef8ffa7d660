#pragma once

// What the interests screen's item factories report to; their rows report nothing yet.
class QVManageInterestsDataDisplayManagerInput {
public:
    virtual ~QVManageInterestsDataDisplayManagerInput() = default;
};
