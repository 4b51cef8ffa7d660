/*
 * The centre of the information section: it takes requests from the host, has the factory build
 * and the view wire the rows, and sends taps back. It keeps no list of the sections it has made,
 * so one presenter can serve repeated requests.
 */
#pragma once

#include "Classes/Presentation/Modules/Info/Interactor/QVInfoInteractorOutput.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoModuleInput.h"
#include "Classes/Presentation/Modules/Info/View/QVInfoViewOutput.h"

#include <memory>

class QVInfoInteractorInput;
class QVInfoModuleOutput;
class QVInfoSectionItemsFactory;
class QVInfoViewInput;

/* Must be owned by a shared_ptr, because a reported tap passes shared_from_this as the module. */
class QVInfoPresenter final : public QVInfoModuleInput,
                              public QVInfoViewOutput,
                              public QVInfoInteractorOutput,
                              public std::enable_shared_from_this<QVInfoPresenter> {
public:
    /* Strong, unlike the view's link back. Needed by both configureModule and every request for a
       section. */
    std::shared_ptr<QVInfoViewInput> view;
    std::shared_ptr<QVInfoInteractorInput> interactor;
    std::shared_ptr<QVInfoSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVInfo>>& pairs) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVInfo>& pair) override;

private:
    /* Weak, so a host may own this module without the two keeping each other alive. Holds the cast
       result, not the output as it was passed in. */
    std::weak_ptr<QVInfoModuleOutput> moduleOutput_;
};
