#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the ranking page module of the content pager.
class QVRankingAssembly {
public:
    virtual ~QVRankingAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factoryRankingModule() = 0;
};
