#pragma once

#include <memory>

class QVChatBaseContentView;
class QVFeedObject;

// Makes the card that the input bar shows for an attached content object.
class QVChatContentViewFactory {
public:
    virtual ~QVChatContentViewFactory() = default;

    // Empty for no object or a type word without a card. A bare reference (no title and no
    // description yet) gets the loading veil.
    virtual std::shared_ptr<QVChatBaseContentView>
    contentViewWithObject(const std::shared_ptr<QVFeedObject>& object) const;
};
