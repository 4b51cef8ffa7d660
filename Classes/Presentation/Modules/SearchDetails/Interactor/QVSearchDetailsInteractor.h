#pragma once

#include "Classes/Presentation/Modules/SearchDetails/Interactor/QVSearchDetailsInteractorInput.h"

#include <memory>

class QVSearchDetailsInteractorOutput;
class QVSearchDetailsStorageService;
class QVSearchTerm;

// The show-all screen's way to the shared search details storage. A page's results are those of
// every block it holds. Answers reach a live presenter only.
class QVSearchDetailsInteractor final
    : public QVSearchDetailsInteractorInput,
      public std::enable_shared_from_this<QVSearchDetailsInteractor> {
public:
    std::weak_ptr<QVSearchDetailsInteractorOutput> output;
    std::shared_ptr<QVSearchDetailsStorageService> searchDetailsStorageService;

    void fetchFirstSearchResultsWithQueryType(const std::string& query,
                                              const std::optional<std::string>& type) override;
    void fetchNextSearchResultsWithQueryType(const std::string& query,
                                             const std::optional<std::string>& type) override;
    size_t indexOfObject(const std::shared_ptr<QVBaseObject>& object) override;
    bool isNextPageAvailable() override;
    std::optional<SearchObjects> loadedSearchResults() override;

private:
    QVSearchDetailsStorageService& storage();

    // The term this screen set on the storage last.
    std::shared_ptr<QVSearchTerm> searchTerm_;
};
