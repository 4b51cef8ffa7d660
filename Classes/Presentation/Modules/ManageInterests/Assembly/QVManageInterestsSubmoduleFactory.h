#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVTagCloudAssembly;
class QVTagCloudModuleInput;
class QVTagGroup;

// A new tag cloud module for each group of the interests screen. Any thread may ask.
class QVManageInterestsSubmoduleFactory final : public QVScreenAssembly {
public:
    const std::shared_ptr<QVTagCloudAssembly>& tagCloudAssembly() const {
        return tagCloudAssembly_;
    }

    std::shared_ptr<QVTagCloudModuleInput>
    submoduleInputForGroup(const std::shared_ptr<QVTagGroup>& group);

protected:
    void declare() override;

private:
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly_;
};
