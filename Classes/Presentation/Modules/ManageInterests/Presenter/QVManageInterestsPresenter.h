#pragma once

#include "Classes/Presentation/Modules/ManageInterests/Interactor/QVManageInterestsInteractorOutput.h"
#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsModuleInput.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleOutput.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVManageInterestsInteractorInput;
class QVManageInterestsRouterInput;
class QVManageInterestsSubmoduleFactory;
class QVManageInterestsViewInput;
class QVTag;
class QVTagCloudModuleInput;

// The member's interests, one tag cloud per catalogue group: the wizard's step (type 0: nothing
// preselected, three tags or more to go on) or the account's screen (type 1: the member's tags
// preselected, Done saves). The selection lives here; the member's tags change only once a save
// succeeds. The sections are built on a low-priority queue from copies and published on the main
// queue; Done, SKIP and the forward button wait for that. Main thread only otherwise.
class QVManageInterestsPresenter final
    : public QVManageInterestsModuleInput,
      public QVManageInterestsViewOutput,
      public QVManageInterestsInteractorOutput,
      public QVTagCloudModuleOutput,
      public std::enable_shared_from_this<QVManageInterestsPresenter> {
public:
    // At most this many chips per group, the selected ones first.
    static constexpr size_t kMaximumTagsPerGroup = 18;
    // The wizard asks for at least this many tags.
    static constexpr double kMinimumWizardTags = 3.0;

    std::weak_ptr<QVManageInterestsViewInput> view;
    std::shared_ptr<QVManageInterestsInteractorInput> interactor;
    std::shared_ptr<QVManageInterestsRouterInput> router;
    std::shared_ptr<QVManageInterestsSubmoduleFactory> submoduleFactory;

    int32_t type = QVManageInterestsTypeWizard;
    std::shared_ptr<QVUser> user;
    std::vector<std::shared_ptr<QVTagGroup>> tagGroups;
    std::optional<std::vector<std::shared_ptr<QVTagCloudModuleInput>>> submoduleInputs;
    // In the order chosen, each tag once; none until the first groups arrive.
    std::optional<std::vector<std::shared_ptr<QVTag>>> selectedTags;
    std::optional<std::string> step;

    bool isBuildingSections() const { return building_; }

    void updateStep(const std::string& stepID) override { step = stepID; }
    void configureModuleWithType(int32_t newType) override;
    void configureModuleWithUserType(const std::shared_ptr<QVUser>& newUser,
                                     int32_t newType) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewAppearEvent() override;
    void didTriggerSkipEvent() override;
    void didTriggerNextStepEvent() override;
    void didTriggerCancelEvent() override;
    void didTriggerDoneEvent() override;

    void didFetchUser(const std::shared_ptr<QVUser>& fetched) override;
    void didFailToFetchUserWithError(const QVError& error) override;
    void didFetchTagGroups(const std::vector<std::shared_ptr<QVTagGroup>>& groups) override;
    void didFailToFetchTagGroupsWithError(const QVError& error) override;
    void didUpdateAccountTagsWithNextStepID(const std::optional<std::string>& nextStepID) override;
    void didFailToUpdateAccountTagsWithError(const QVError& error) override;

    void moduleTagCloudDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>& module,
        const std::shared_ptr<QVTagCloudItem>& tag) override;
    void moduleTagCloudDidDeselectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>& module,
        const std::shared_ptr<QVTagCloudItem>& tag) override;
    void moduleTagCloudDidRequestShowMoreWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>& module,
        const std::shared_ptr<QVBaseObject>& object) override;

private:
    struct BuiltSections;
    struct GroupCopy;

    void buildSections();
    void publishSections(BuiltSections built);
    // Runs the action now, or once the sections being built are shown.
    void afterSectionsAreBuilt(std::function<void()> action);
    void handleSelectionChange();
    void saveSelection();
    std::vector<std::shared_ptr<QVTag>> currentSelection() const;

    bool building_ = false;
    uint64_t buildGeneration_ = 0;
    std::vector<std::function<void()>> waitingForSections_;
};
