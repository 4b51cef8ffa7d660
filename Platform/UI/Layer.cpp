/*
 * Keeps a layer's geometry, its place in the layer tree and its animations as plain state.
 * Position and bounds are stored, and the frame is worked out from them. A parent owns its
 * sublayers while each sublayer points back weakly, and every insertion ends in
 * insertSublayerAtIndex(), which sets both sides. Animations take no time: one that is added
 * either stops at once or stays in runningAnimations_ until removed or replaced, and didStop
 * callbacks go through the main queue.
 */
#include "Platform/UI/Layer.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"

#include <algorithm>

namespace platform {

Rect Layer::frame() const {
    // Centred on zero so that the transform acts around the layer's middle. A 100 by 40 layer at
    // position {60, 40}, scaled by 2, gives {-40, 0, 200, 80}.
    const Rect centred{-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width,
                       bounds_.size.height};
    if (transform_.isIdentity()) return centred.offsetBy(position_.x, position_.y);
    return transform_.apply(centred).offsetBy(position_.x, position_.y);
}

void Layer::setFrame(const Rect& frame) {
    position_ = {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    bounds_.size = frame.size;
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) {
    insertSublayerAtIndex(layer, sublayers_.size());
}

void Layer::insertSublayerAtIndex(const std::shared_ptr<Layer>& layer, size_t index) {
    QV_ASSERT_MAIN_THREAD();
    QV_ASSERT(layer && layer.get() != this, "A layer cannot be its own sublayer");
    layer->removeFromSuperlayer();
    // Clamped only after the removal, which may have shortened this very list: re-adding one of
    // three sublayers asks for index 3 when only two remain.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->superlayer_ = weak_from_this();
}

void Layer::insertSublayerBelow(const std::shared_ptr<Layer>& layer,
                                const std::shared_ptr<Layer>& sibling) {
    // Keep the sibling alive and find it after the layer left any old place in this list.
    layer->removeFromSuperlayer();
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    // Moving the first of three sublayers below the third finds the third at index 1 after the
    // removal, so the moved one ends up second. If the sibling is not here, the layer goes to the
    // back.
    insertSublayerAtIndex(layer, it == sublayers_.end() ? 0 : it - sublayers_.begin());
}

void Layer::insertSublayerAbove(const std::shared_ptr<Layer>& layer,
                                const std::shared_ptr<Layer>& sibling) {
    layer->removeFromSuperlayer();
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    // Here a sibling that is not found puts the layer in front of all the others.
    insertSublayerAtIndex(layer,
                          it == sublayers_.end() ? sublayers_.size() : it - sublayers_.begin() + 1);
}

void Layer::removeFromSuperlayer() {
    auto super = superlayer_.lock();
    superlayer_.reset();
    if (!super) return;
    // Keeps this layer alive while the parent drops what may be the last other reference to it.
    auto self = shared_from_this();
    std::erase(super->sublayers_, self);
}

void Layer::addAnimation(LayerAnimation animation, const std::string& key) {
    QV_ASSERT_MAIN_THREAD();
    if (auto running = runningAnimations_.find(key); running != runningAnimations_.end()) {
        // Taken out of the map before the new animation goes in, because emplace() would leave an
        // existing entry in place. Its didStop(false) is also queued ahead of any callback of the
        // new one.
        LayerAnimation replaced = std::move(running->second);
        runningAnimations_.erase(running);
        stopAnimation(std::move(replaced), false);
    }
    recordedAnimations_.emplace_back(key, animation);
    if (animation.repeatCount == LayerAnimation::kRepeatForever) {
        runningAnimations_.emplace(key, std::move(animation));
    } else if (!animation.removedOnCompletion && animation.fillMode == LayerFillMode::Forwards) {
        auto held = runningAnimations_.emplace(key, std::move(animation)).first;
        if (auto didStop = std::move(held->second.didStop)) {
            // A held animation has already finished, so its callback is cleared here; otherwise
            // removing the animation later would call it a second time with false.
            held->second.didStop = nullptr;
            DispatchQueue::main()->async([didStop = std::move(didStop)] { didStop(true); });
        }
    } else {
        stopAnimation(std::move(animation), true);
    }
}

std::optional<double> Layer::presentedValueForKeyPath(const std::string& keyPath) const {
    // The map is ordered by key, so if two held animations share a key path, the one whose key
    // sorts first wins, not the latest added.
    for (const auto& [key, animation] : runningAnimations_) {
        if (animation.keyPath == keyPath &&
            animation.repeatCount != LayerAnimation::kRepeatForever && animation.toValue)
            return animation.toValue;
    }
    return std::nullopt;
}

AffineTransform Layer::presentationTransform() const {
    auto scale = presentedValueForKeyPath("transform.scale");
    return scale ? transform_.scaled(*scale, *scale) : transform_;
}

const LayerAnimation* Layer::animationForKey(const std::string& key) const {
    auto it = runningAnimations_.find(key);
    return it == runningAnimations_.end() ? nullptr : &it->second;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, animation] : runningAnimations_)
        keys.push_back(key);
    return keys;
}

void Layer::removeAnimationForKey(const std::string& key) {
    auto it = runningAnimations_.find(key);
    if (it == runningAnimations_.end()) return;
    LayerAnimation removed = std::move(it->second);
    runningAnimations_.erase(it);
    stopAnimation(std::move(removed), false);
}

void Layer::removeAllAnimations() {
    auto removed = std::move(runningAnimations_);
    // A moved-from map is not guaranteed to be empty, hence the explicit clear.
    runningAnimations_.clear();
    for (auto& [key, animation] : removed)
        stopAnimation(std::move(animation), false);
}

void Layer::stopAnimation(LayerAnimation animation, bool finished) {
    if (!animation.didStop) return;
    DispatchQueue::main()->async(
        [didStop = std::move(animation.didStop), finished] { didStop(finished); });
}

} // namespace platform
