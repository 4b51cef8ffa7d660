/*
 * A single presenter object stands between four partners of the syndicate carousel: the host that
 * asks for a section, the view, the interactor and the nested card module. Requests come down from
 * the host through the module input and go on to the card module through submoduleInput, while
 * taps and drags come back up through the two output interfaces.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Interactor/QVFeedSyndicateCarouselInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/QVFeedSyndicateCarouselViewOutput.h"

#include <memory>

class QVFeedSyndicateCarouselCollectionModuleInput;
class QVFeedSyndicateCarouselInteractorInput;
class QVFeedSyndicateCarouselModuleOutput;
class QVFeedSyndicateCarouselSectionItemsFactory;
class QVFeedSyndicateCarouselViewInput;

// Builds the section of one syndicate block, a strip of cards made by the card submodule, and
// hands card taps and the strip's drags to the host.
class QVFeedSyndicateCarouselPresenter final
    : public QVFeedSyndicateCarouselModuleInput,
      public QVFeedSyndicateCarouselViewOutput,
      public QVFeedSyndicateCarouselInteractorOutput,
      public QVFeedSyndicateCarouselCollectionModuleOutput,
      public std::enable_shared_from_this<QVFeedSyndicateCarouselPresenter> {
public:
    // These collaborators are public and have no constructor parameters, so they must be assigned
    // after construction and before the presenter is used.
    std::shared_ptr<QVFeedSyndicateCarouselViewInput> view;
    std::shared_ptr<QVFeedSyndicateCarouselInteractorInput> interactor;
    std::shared_ptr<QVFeedSyndicateCarouselSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVFeedSyndicateCarouselCollectionModuleInput> submoduleInput;

    // The accessors speak of the general platform::ModuleOutput while the field holds the
    // carousel's own output type, so both directions need a conversion.
    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;

    void didTriggerSwipeRightEvent() override;
    void didTriggerSwipeLeftEvent() override;
    // The object can be null: the card view sends null once the tapped card no longer exists, and
    // the card presenter passes it on unchanged.
    void moduleFeedSyndicateCarouselCollectionDidSelectCellWithObject(
        const std::shared_ptr<QVFeedSyndicateCarouselCollectionModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;

private:
    // Held weakly so that the presenter does not keep its host alive; lock it for each use, as it
    // may have expired.
    std::weak_ptr<QVFeedSyndicateCarouselModuleOutput> moduleOutput_;
};
