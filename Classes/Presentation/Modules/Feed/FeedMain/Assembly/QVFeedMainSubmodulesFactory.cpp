#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Assembly/QVFeedNewsSimpleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimplePresenter.h"

namespace {

template <class Block> bool feedMainBlockIs(const QVFeedBlock& block) {
    return dynamic_cast<const Block*>(&block) != nullptr;
}

} // namespace

const std::vector<QVFeedMainSubmodulesFactory::Case>& QVFeedMainSubmodulesFactory::cases() {
    static const std::vector<Case> table{
        {&feedMainBlockIs<QVFeedBlockNewsSimple>,
         &QVFeedMainSubmodulesFactory::feedNewsSimpleSubmodule},
    };
    return table;
}

std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::submoduleInputForBlock(
    const std::shared_ptr<QVFeedBlock>& block) const {
    if (!block) return nullptr;
    for (const auto& c : cases())
        if (c.matches(*block)) return (this->*c.make)();
    return nullptr;
}

std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedNewsSimpleSubmodule() const {
    return QVRequired(*this, feedNewsSimpleAssembly, "feedNewsSimpleAssembly")
        .presenterFeedNewsSimpleModule();
}

void QVFeedMainSubmodulesFactory::declare() {
    collaborator(feedNewsSimpleAssembly);
}
