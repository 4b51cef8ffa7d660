/*
 * Declares the factory of the web page's module: one accessor for each of its four parts, plus the
 * analytics assembly that supplies the view's analytics output.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVWebViewContentInteractor;
class QVWebViewContentPresenter;
class QVWebViewContentRouter;
class QVWebViewContentViewController;

// Wires the in-app web page around the scene "Main" makes for it.
class QVWebViewContentAssembly final : public QVScreenAssembly {
public:
    // Read while the view is wired, so it must not be null by then.
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVWebViewContentViewController> viewWebViewContentModule();
    std::shared_ptr<QVWebViewContentInteractor> interactorWebViewContentModule();
    std::shared_ptr<QVWebViewContentPresenter> presenterWebViewContentModule();
    std::shared_ptr<QVWebViewContentRouter> routerWebViewContentModule();

protected:
    void declare() override;
};
