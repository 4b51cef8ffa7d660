/*
 * Concrete last-searches view that takes finished section items and sends taps on through its
 * output.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesViewInput.h"

#include <memory>

class QVSearchLastSearchesViewOutput;

// The section's view: makes every row report its term when tapped.
class QVSearchLastSearchesDataDisplayManager final
    : public QVSearchLastSearchesViewInput,
      public std::enable_shared_from_this<QVSearchLastSearchesDataDisplayManager> {
public:
    // Weak, so this view never keeps its output alive; lock it at each use.
    std::weak_ptr<QVSearchLastSearchesViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) override;
};
