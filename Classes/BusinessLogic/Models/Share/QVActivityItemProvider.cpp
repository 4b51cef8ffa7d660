/*
 * Recovers the share provider held in a type-erased item by trying each known pointer type in
 * turn.
 */
#include "Classes/BusinessLogic/Models/Share/QVActivityItemProvider.h"

#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"

namespace {

template <class Provider>
std::shared_ptr<platform::ActivityItemProvider> providerOf(const std::any& item) {
    // The pointer form of any_cast gives null on another type instead of throwing.
    if (const auto* held = std::any_cast<std::shared_ptr<Provider>>(&item)) return *held;
    return nullptr;
}

} // namespace

std::shared_ptr<platform::ActivityItemProvider>
QVActivityItemProvider::providerOfActivityItem(const std::any& item) {
    // any_cast matches the stored type exactly and ignores inheritance, so a pointer to a derived
    // provider isn't found as a base one. A provider class held under its own pointer type needs a
    // line here.
    if (auto provider = providerOf<platform::ActivityItemProvider>(item)) return provider;
    if (auto provider = providerOf<QVActivityItemProvider>(item)) return provider;
    if (auto provider = providerOf<QVTextActivityItemProvider>(item)) return provider;
    if (auto provider = providerOf<QVURLActivityItemProvider>(item)) return provider;
    return providerOf<QVHTMLActivityItemProvider>(item);
}
