#pragma once

#include "Platform/UI/ActivityItemProvider.h"

#include <any>
#include <memory>

using QVActivityItem = platform::ActivityItem;

// The client's share-sheet item sources, built from one share info.
class QVActivityItemProvider : public platform::ActivityItemProvider {
public:
    using platform::ActivityItemProvider::ActivityItemProvider;

    // The provider an item handed to the share sheet holds; none for any other item.
    static std::shared_ptr<platform::ActivityItemProvider>
    providerOfActivityItem(const std::any& item);
};
