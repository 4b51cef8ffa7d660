/*
 * Runs the profile page from configuration to display. An id, a slug or a feed object sets which
 * member to load; a cached member then fills the placeholder, while a fresh one is checked, stored
 * by updateWithUser and laid out in sections by renderFreshContent. The last accepted member stays
 * in state_, where the firm, action and chat handlers read it later. Configuration has to come
 * before fetching, because the fetch methods read slug and state_ to know what to ask for.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentPresenter.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/BusinessLogic/Models/ProfileTags/QVProfileTag.h"
#include "Classes/BusinessLogic/Models/States/ProfileContent/QVProfileContentState.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Router/QVProfileContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewInput.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleInput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleInput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Foundation/LocalizedString.h"

#include <algorithm>

namespace {

constexpr int64_t kMutualContactsPeopleType = 1;
// The English text is also the key for its translation. The two %@ marks stand for the first and
// last name and are filled in by introductionRequest.
constexpr const char* kIntroductionRequestKey = "Could you please introduce me to %@ %@?";

// The introduction request with only the parts of the name the member has.
std::string introductionRequest(const QVUser& user) {
    std::string text = QVLocalizedString(kIntroductionRequestKey);
    // When the marks stand side by side, the whole name replaces all five characters at once. If
    // name() gives "Ann", the English text ends in "to Ann?" with no stray space.
    const auto names = text.find("%@ %@");
    if (names != std::string::npos) return text.replace(names, 5, user.name());
    // A translation that separates the marks is filled in order, first name and then last name,
    // and a missing part leaves its place empty. A text with a single mark takes the first name
    // and the loop stops.
    for (const auto& part : {user.firstName.value_or(""), user.lastName.value_or("")}) {
        const auto at = text.find("%@");
        if (at == std::string::npos) break;
        text.replace(at, 2, part);
    }
    return text;
}

} // namespace

// The description has to be non-empty because it is all that showRefusal displays. A status error
// without text is handled as a failure that can be retried.
bool QVProfileContentPresenter::isServerRefusal(const QVError& error) {
    return error.is(QVResponseValidatorErrorDomain, kQVResponseValidatorStatusError) &&
           !error.localizedDescription().empty();
}

// Null when there is no view or it is of another kind, so callers test the result before using it.
std::shared_ptr<QVProfileContentViewInput> QVProfileContentPresenter::profileView() const {
    return std::dynamic_pointer_cast<QVProfileContentViewInput>(view());
}

// Replaces the whole state, dropping the earlier member and feed reference. Whatever else belongs
// in state_ must be set after this call, as configureWithObject does with feedUser.
void QVProfileContentPresenter::configureModuleWithUniqueID(const std::string& uniqueID) {
    state_ = std::make_shared<QVProfileContentState>();
    state_->uniqueID = uniqueID;
}

void QVProfileContentPresenter::configureModuleWithSlug(const std::string& newSlug) {
    // A reused page must not keep the previous member's id or reference.
    state_.reset();
    QVFeedContentBasePresenter::configureModuleWithSlug(newSlug);
}

// An id is preferred when the object has both an id and a slug. A null object leaves the present
// configuration alone, while one with neither clears it, so later fetches have no member to ask
// for.
void QVProfileContentPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    if (object->uniqueID) {
        // A reused page must not resolve the previous member's slug.
        slug.reset();
        configureModuleWithUniqueID(*object->uniqueID);
        // This reference serves twice: its texts fill the placeholder, and isForeign compares its
        // id with each answer.
        state_->feedUser = object->compactObject();
        return;
    }
    if (object->slug) {
        configureModuleWithSlug(*object->slug);
        return;
    }
    state_.reset();
    slug.reset();
}

void QVProfileContentPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    auto screen = profileView();
    // Without an id the cache would answer with its bare class entry, another object.
    if (!state_ || !state_->uniqueID) {
        // A state can exist without an id, because updateWithUser creates one for a member who was
        // reached by slug.
        if (screen) screen->setPlaceholderTitle("");
        return;
    }
    requiredInteractor().fetchCachedObjectWithClassUniqueID(BaseObject::classNameOf<QVUser>(),
                                                            state_->uniqueID);
    // The texts the feed already had stand in for the member's name and headline.
    if (state_->feedUser && screen) {
        screen->setPlaceholderTitle(state_->feedUser->title.value_or(""));
        screen->setPlaceholderAdditionalInfo(state_->feedUser->additionalInfo.value_or(""));
    }
}

void QVProfileContentPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    // A slug takes precedence over an id, and only one of the two requests is sent.
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    if (!state_ || !state_->uniqueID) return;
    if (auto users = std::dynamic_pointer_cast<QVProfileContentInteractorInput>(interactor))
        users->loadUserWithUniqueID(*state_->uniqueID);
}

// Only a page configured with an object has a reference to compare; with a bare id or a slug every
// answer passes. Against a reference with id "7", an answer with "8" or a null one is foreign, and
// one with "7" is not.
bool QVProfileContentPresenter::isForeign(const std::shared_ptr<QVBaseObject>& object) const {
    const auto& reference = state_ ? state_->feedUser : nullptr;
    return reference && (!object || object->uniqueID != reference->uniqueID);
}

void QVProfileContentPresenter::didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) {
    // With a feed reference, an empty cache answer counts as foreign too, so the title taken from
    // the feed stays. Without one, a null object goes on to the last branch and blanks the title.
    if (isForeign(object)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(object);
    auto screen = profileView();
    auto user = std::dynamic_pointer_cast<QVUser>(object);
    if (user) {
        updateWithUser(user);
        if (screen) {
            screen->setPlaceholderTitle(user->name());
            screen->setPlaceholderAdditionalInfo(user->professionalHeadline.value_or(""));
        }
    } else if (screen) {
        screen->setPlaceholderTitle("");
    }
}

void QVProfileContentPresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    auto user = std::dynamic_pointer_cast<QVUser>(object);
    if (!user) {
        // Null and objects of another type take the same path as a failed request, so the page
        // leaves its loading state.
        didFailToFetchFreshContentWithError(
            QVError{"QVProfileContentErrorDomain", -1, {{"reason", "not a member"}}});
        return;
    }
    // This comes after the type check, so a null answer is reported as a failure rather than
    // silently dropped as foreign.
    if (isForeign(user)) return;
    QVFeedContentBasePresenter::didFetchFreshContent(user);
    updateWithUser(user);
}

// The member must not be null, since it is dereferenced here; both callers check first. Cached and
// fresh members both pass through, so the handlers that read state_->user can work before the
// fresh answer arrives.
void QVProfileContentPresenter::updateWithUser(const std::shared_ptr<QVUser>& user) {
    if (!state_) state_ = std::make_shared<QVProfileContentState>();
    state_->user = user;
    bookmarkObject = user;
    bookmarkFeedObject = QVFeedPeople::createWithUser(*user);
    handleBookmarkState();
}

// Builds the sections in display order: the main one, then the interests, then the mutual
// contacts. The last two are left out when they have no entries or their module is missing.
void QVProfileContentPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    auto user = std::dynamic_pointer_cast<QVUser>(object);
    auto screen = profileView();
    if (!user || !screen) return;
    QVProfileContentViewInput::SectionItems sections;
    if (sectionItemsFactory) sections = sectionItemsFactory->sectionItemsForUser(*user);
    auto self = std::static_pointer_cast<QVProfileContentPresenter>(shared_from_this());
    // The tag module is created on the first render that has an assembly and then kept, so later
    // renders reuse it with its title and output already set.
    if (!tagCloudModuleInput && tagCloudAssembly) {
        tagCloudModuleInput = tagCloudAssembly->presenterTagCloudModule();
        tagCloudModuleInput->configureModuleWithTitle("INTERESTS");
        tagCloudModuleInput->setModuleOutput(
            std::static_pointer_cast<QVTagCloudModuleOutput>(self));
    }
    std::vector<std::shared_ptr<QVTagCloudItem>> tags;
    const auto mutual = user->mutualInterests.value_or(std::vector<std::shared_ptr<QVTag>>{});
    for (const auto& tag : user->tags.value_or(std::vector<std::shared_ptr<QVTag>>{})) {
        if (!tag) continue;
        auto chip = std::make_shared<QVProfileTag>();
        chip->name = tag->name;
        // Tags are compared by value, not by pointer, because the two lists may hold separate
        // objects for the same tag. With tags A and B and mutual interests B and C, A is not
        // marked mutual, B is, and C gets no chip.
        chip->setIsMutual(std::any_of(mutual.begin(), mutual.end(),
                                      [&](const auto& other) { return other && *other == *tag; }));
        tags.push_back(chip);
    }
    // Null tags were skipped above, so a list of nothing but nulls adds no section either.
    if (!tags.empty() && tagCloudModuleInput)
        sections.push_back(tagCloudModuleInput->sectionItemWithCellItemsFromObjects(tags));
    if (!peopleModuleInput && peopleAssembly) {
        peopleModuleInput = peopleAssembly->presenterPeopleModule();
        peopleModuleInput->configureModuleWithType(kMutualContactsPeopleType);
        peopleModuleInput->setModuleOutput(std::static_pointer_cast<QVPeopleModuleOutput>(self));
    }
    const auto contacts =
        user->mutualContacts.value_or(std::vector<std::shared_ptr<QVFeedPeople>>{});
    if (!contacts.empty() && peopleModuleInput) {
        // The contacts are copied into a vector of the base pointer type, because vectors of
        // different pointer types do not convert to each other.
        std::vector<std::shared_ptr<QVPeopleModuleProfile>> people(contacts.begin(),
                                                                   contacts.end());
        sections.push_back(peopleModuleInput->sectionItemWithCellItemsFromObjects(people, 0));
    }
    screen->setProfileImageURL(user->imageURL);
    screen->displaySectionItems(sections);
    screen->finishLoading();
}

// Loading ends for both kinds of failure. A refusal then gets a plain alert, and other errors get
// a message that offers a retry.
void QVProfileContentPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = profileView();
    if (!screen) return;
    screen->finishLoading();
    if (isServerRefusal(error)) {
        screen->hideContentPageLoader();
        showRefusal(error);
        return;
    }
    showFreshContentErrorWithRetry(error);
}

void QVProfileContentPresenter::showRefusal(const QVError& error) {
    if (auto screen = profileView())
        screen->showInfoAlertWithTitleMessage("", error.localizedDescription());
}

void QVProfileContentPresenter::retryButtonPressed() {
    // Loading starts before the request, so an answer that comes back at once still ends it
    // through finishLoading.
    if (auto screen = profileView()) screen->startLoading();
    fetchFreshContent();
}

void QVProfileContentPresenter::didTriggerViewReadyEvent() {
    if (auto screen = profileView()) screen->setupInitialState();
}

void QVProfileContentPresenter::didTriggerShowFirmEvent() {
    auto user = state_ ? state_->user : nullptr;
    // A firm typed in by the member has no page to open.
    if (!user || !user->companyUniqueID || user->companyUniqueID->empty()) return;
    // The firm is opened from a small object that carries only the id and the name known from the
    // member.
    auto firm = std::make_shared<QVFirm>();
    firm->uniqueID = user->companyUniqueID;
    firm->name = user->companyName;
    if (auto route = std::dynamic_pointer_cast<QVProfileContentRouterInput>(router))
        route->showFirm(firm);
}

// The action's link decides who the chat is with, and the member shown is the fallback. With link
// "42" on member "7" the chat is with "42"; without a link it is with "7"; with neither, nothing
// happens.
void QVProfileContentPresenter::didTriggerAction(const std::shared_ptr<QVProfileAction>& action) {
    auto user = state_ ? state_->user : nullptr;
    std::optional<std::string> partner = action ? action->link : std::nullopt;
    if (!partner && user) partner = user->uniqueID;
    if (!partner) return;
    if (auto chats = std::dynamic_pointer_cast<QVProfileContentInteractorInput>(interactor))
        chats->createChatWithUserID(*partner);
    if (auto screen = profileView()) screen->showButtonLoader();
}

void QVProfileContentPresenter::loadUserWithUniqueIDFailedWithError(const std::string&,
                                                                    const QVError& error) {
    didFailToFetchFreshContentWithError(error);
}

// Going through didFetchFreshContent applies the type and foreign checks to this answer as well.
void QVProfileContentPresenter::userLoaddedSuccessfully(const std::shared_ptr<QVUser>& user) {
    didFetchFreshContent(user);
}

void QVProfileContentPresenter::didCreateChat(const std::shared_ptr<QVChat>& chat) {
    if (auto screen = profileView()) screen->hideButtonLoader();
    auto user = state_ ? state_->user : nullptr;
    // A concierge chat opens with the introduction request as its text and the member attached, so
    // the other side knows who is meant. Other chats open with neither.
    if (user && user->action && user->action->actionType == QVProfileActionTypeConciergeChat) {
        requiredRouter().showChatWithTextContentObject(chat, introductionRequest(*user),
                                                       bookmarkObject);
        return;
    }
    requiredRouter().showChatWithTextContentObject(chat, std::nullopt, nullptr);
}

void QVProfileContentPresenter::didFailToCreateChatWithUserIDError(const std::string& userID,
                                                                   const QVError& error) {
    auto screen = profileView();
    if (!screen) return;
    screen->hideButtonLoader();
    if (isServerRefusal(error)) {
        showRefusal(error);
        return;
    }
    // The retry block holds the presenter weakly, so an error left on screen does not keep a
    // closed page alive. The id is captured by value because the reference parameter may be gone
    // when the user taps.
    std::weak_ptr<QVProfileContentPresenter> weak =
        std::static_pointer_cast<QVProfileContentPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlock(error, [weak, userID] {
        auto self = weak.lock();
        if (!self) return;
        // The interactor is looked up at the time of the tap. A second failure comes back to this
        // method and can offer the retry again.
        if (auto chats =
                std::dynamic_pointer_cast<QVProfileContentInteractorInput>(self->interactor))
            chats->createChatWithUserID(userID);
        if (auto page = self->profileView()) page->showButtonLoader();
    });
}

void QVProfileContentPresenter::modulePeopleDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVPeopleModuleInput>&,
    const std::shared_ptr<QVPeopleModuleProfile>& person) {
    auto user = state_ ? state_->user : nullptr;
    std::vector<std::shared_ptr<QVBaseObject>> contacts;
    if (user && user->mutualContacts)
        contacts.assign(user->mutualContacts->begin(), user->mutualContacts->end());
    // The storage receives the whole list of mutual contacts, not just the selected one, before
    // the profile opens. It is an empty list when no member or contacts are known.
    requiredInteractor().updateStorage(contacts);
    auto object = std::dynamic_pointer_cast<QVBaseObject>(person);
    if (!object) return;
    if (auto route = std::dynamic_pointer_cast<QVProfileContentRouterInput>(router))
        route->showProfile(object);
}

void QVProfileContentPresenter::moduleTagCloudDidRequestShowMoreWithObject(
    const std::shared_ptr<QVTagCloudModuleInput>&, const std::shared_ptr<QVBaseObject>&) {
    // The table is refreshed because showing more tags can change the height of their row.
    if (auto screen = profileView()) screen->updateTableState();
}
