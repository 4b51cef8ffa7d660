/*
 * Joins the search screen's request interface to the storage service, which it shares, and to the
 * output, which it holds weakly because the presenter owns the interactor. An instance has to be
 * owned by a shared_ptr: the fetches capture weak_from_this(), and without an owner their replies
 * would be dropped.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Interactor/QVSearchMainInteractorInput.h"

#include <memory>

class QVSearchMainInteractorOutput;
class QVSearchMainStorageService;

// The search screen's way to the search main storage. Answers reach a live presenter only.
class QVSearchMainInteractor final : public QVSearchMainInteractorInput,
                                     public std::enable_shared_from_this<QVSearchMainInteractor> {
public:
    std::weak_ptr<QVSearchMainInteractorOutput> output;
    std::shared_ptr<QVSearchMainStorageService> searchMainStorageService;

    void fetchLastSearches() override;
    void fetchSearchResultsWithSearchTerm(const std::shared_ptr<QVSearchTerm>& term) override;
    void fetchSearchSuggestionsWithText(const std::string& text) override;
    size_t indexOfObject(const std::shared_ptr<QVBaseObject>& object) override;

private:
    QVSearchMainStorageService& storage();
};
