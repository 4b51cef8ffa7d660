#pragma once

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/LayerAnimation.h"
#include "Platform/UI/Rect.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The drawn state of a view (and of free-standing layers such as shape layers): geometry,
// appearance and sublayers. Nothing is drawn; all of it is state to read. The anchor point is the
// centre, so `position` is the centre of the frame. A view's layer holds the view's geometry; the
// layers of subviews are not listed among a layer's sublayers.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    Layer() = default;
    virtual ~Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // The bounding box of the transformed bounds around the position.
    Rect frame() const;
    void setFrame(const Rect& frame);
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds) { bounds_ = bounds; }
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    const AffineTransform& affineTransform() const { return transform_; }
    void setAffineTransform(const AffineTransform& transform) { transform_ = transform; }

    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { opacity_ = opacity; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = color; }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { borderWidth_ = width; }
    const Color& borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color) { borderColor_ = color; }

    const std::optional<Color>& shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<Color> color) { shadowColor_ = color; }
    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity) { shadowOpacity_ = opacity; }
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset) { shadowOffset_ = offset; }
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius) { shadowRadius_ = radius; }
    const std::optional<BezierPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<BezierPath> path) { shadowPath_ = std::move(path); }

    // Only where the mask layer is drawn does this layer show.
    const std::shared_ptr<Layer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask) { mask_ = std::move(mask); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Property name to its implicit animation; an empty value turns the animation off.
    const std::map<std::string, std::optional<LayerAnimation>>& actions() const { return actions_; }
    void setActions(std::map<std::string, std::optional<LayerAnimation>> actions) {
        actions_ = std::move(actions);
    }

    // Back to front.
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    std::shared_ptr<Layer> superlayer() const { return superlayer_.lock(); }
    void addSublayer(const std::shared_ptr<Layer>& layer);
    void insertSublayerAtIndex(const std::shared_ptr<Layer>& layer, size_t index);
    void insertSublayerBelow(const std::shared_ptr<Layer>& layer,
                             const std::shared_ptr<Layer>& sibling);
    void insertSublayerAbove(const std::shared_ptr<Layer>& layer,
                             const std::shared_ptr<Layer>& sibling);
    void removeFromSuperlayer();

    // Records the animation under the key (replacing one under the same key) and completes it at
    // once, unless it repeats forever; then it stays until removed. A completed one that is held
    // (fills forwards, not removed on completion) stays too, its end value presented.
    void addAnimation(LayerAnimation animation, const std::string& key);
    const LayerAnimation* animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();
    // The end value a held animation of the key path presents, if one does.
    std::optional<double> presentedValueForKeyPath(const std::string& keyPath) const;
    // The transform as drawn: the model's, scaled by a held "transform.scale".
    AffineTransform presentationTransform() const;
    // Every animation ever added, with its key, oldest first.
    const std::vector<std::pair<std::string, LayerAnimation>>& recordedAnimations() const {
        return recordedAnimations_;
    }

private:
    void stopAnimation(LayerAnimation animation, bool finished);

    Rect bounds_;
    Point position_;
    AffineTransform transform_;
    double opacity_ = 1;
    bool hidden_ = false;
    std::optional<Color> backgroundColor_;
    bool masksToBounds_ = false;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    Color borderColor_ = Color::blackColor();
    std::optional<Color> shadowColor_ = Color::blackColor();
    double shadowOpacity_ = 0;
    Size shadowOffset_{0, -3};
    double shadowRadius_ = 3;
    std::optional<BezierPath> shadowPath_;
    std::shared_ptr<Layer> mask_;
    std::string name_;
    std::map<std::string, std::optional<LayerAnimation>> actions_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    std::weak_ptr<Layer> superlayer_;
    std::map<std::string, LayerAnimation> runningAnimations_;
    std::vector<std::pair<std::string, LayerAnimation>> recordedAnimations_;
};

} // namespace platform
