/*
 * Declares the calls that fill the event page, so that the caller needs no knowledge of the
 * controller behind them. The bases are virtual, so a class that also gets one of these contracts
 * by another virtual path holds a single copy of it.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"
#include "Platform/Foundation/OptionalURL.h"
#include "Platform/Foundation/QVDate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

// The event page as its presenter drives it: the card, the rows and the action's answers.
class QVEventViewInput : public virtual QVFeedContentTableLoading,
                         public virtual QVBaseViewInput,
                         public virtual QVFeedContentPage {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual void setupInitialState() = 0;
    virtual void setPlaceholderTitle(const std::optional<std::string>& title) = 0;
    // Takes a date rather than text, which leaves the formatting to the implementer;
    // setEventDateString() takes text that is already formatted.
    virtual void setPlaceholderDate(const std::optional<QVDate>& date) = 0;
    virtual void setPlaceholderLocation(const std::optional<std::string>& location) = 0;
    virtual void setEventTitle(const std::optional<std::string>& title) = 0;
    virtual void setImageURL(const platform::OptionalURL& url) = 0;
    virtual void setEventDateString(const std::optional<std::string>& dateString) = 0;
    virtual void setEventLocation(const std::optional<std::string>& location) = 0;
    // The list comes by reference: an implementer that keeps the rows must copy the vector or its
    // pointers.
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    virtual void showSuccessAlertWithText(const std::string& text) = 0;
    virtual void showErrorAlertWithText(const std::string& text) = 0;
    // The action button's loader: off after every failure, on again for a retry.
    virtual void enableButtonLoader(bool enabled) = 0;
};
