#pragma once

#include "Platform/UI/CollectionViewLayoutAttributes.h"
#include "Platform/UI/View.h"

#include <string>

namespace platform {

// A view a collection view places from its layout's attributes and hands out again for reuse:
// a supplementary view, and the base of cells.
class CollectionReusableView : public View {
public:
    CollectionReusableView();
    explicit CollectionReusableView(const Rect& frame);

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Called before the collection view hands the view out again.
    virtual void prepareForReuse() {}
    // Frame, alpha, hidden; called each time the collection view places the view.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes);

    std::string describe() const override;

private:
    friend class CollectionView;
    std::string reuseIdentifier_;
};

} // namespace platform
