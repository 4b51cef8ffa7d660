#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>
#include <vector>

class QVFeedBlock;
class QVFeedEventsAssembly;
class QVJobsSearchAndHiresAssembly;
class QVPeopleAssembly;
class QVFeedNewsBigAssembly;
class QVFeedNewsSimpleAssembly;
class QVFeedRankingsAssembly;
class QVFeedSyndicateBannerAssembly;
class QVFeedSyndicateCarouselAssembly;
class QVFeedSubmoduleInput;

// Turns a feed block into a new block submodule that shows it, chosen by the block's class: the
// first case the block is an instance of decides. A block of no case (a firm block) gets none.
// Another block kind is one more collaborating assembly and one more case.
class QVFeedMainSubmodulesFactory final : public platform::Assembly,
                                          public platform::InitialAssembly {
public:
    std::shared_ptr<QVFeedNewsSimpleAssembly> feedNewsSimpleAssembly;
    std::shared_ptr<QVFeedNewsBigAssembly> feedNewsBigAssembly;
    std::shared_ptr<QVFeedEventsAssembly> feedEventsAssembly;
    std::shared_ptr<QVFeedRankingsAssembly> feedRankingsAssembly;
    std::shared_ptr<QVFeedSyndicateBannerAssembly> feedSyndicateBannerAssembly;
    std::shared_ptr<QVFeedSyndicateCarouselAssembly> feedSyndicateCarouselAssembly;
    std::shared_ptr<QVPeopleAssembly> feedPeopleAssembly;
    std::shared_ptr<QVJobsSearchAndHiresAssembly> feedJobsAssembly;

    std::shared_ptr<QVFeedSubmoduleInput>
    submoduleInputForBlock(const std::shared_ptr<QVFeedBlock>& block) const;

protected:
    void declare() override;

private:
    struct Case {
        bool (*matches)(const QVFeedBlock& block);
        std::shared_ptr<QVFeedSubmoduleInput> (QVFeedMainSubmodulesFactory::*make)() const;
    };
    static const std::vector<Case>& cases();

    std::shared_ptr<QVFeedSubmoduleInput> feedNewsSimpleSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedNewsBigSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedEventsSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedRankingsSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedSyndicateBannerSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedSyndicateCarouselSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedPeopleSubmodule() const;
    std::shared_ptr<QVFeedSubmoduleInput> feedJobsSubmodule() const;
};
