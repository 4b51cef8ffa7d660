#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace platform {

// The step that sets one property, on an object whose class is erased. An assembly's step captures
// the assembly at most, so it is kept inline and called through one plain function: no allocation
// and no wrapper per step.
class PropertyStep {
public:
    template <class T, class F> static PropertyStep of(const F& step) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(Capture) &&
                          alignof(F) <= alignof(Capture),
                      "a property step captures no more than two pointers (the assembly, say)");
        PropertyStep erased;
        ::new (static_cast<void*>(erased.capture_.bytes)) F(step);
        erased.invoke_ = &invoke<T, F>;
        return erased;
    }

    // The object is of the class the step was made for.
    void operator()(void* object) const { invoke_(capture_, object); }

private:
    struct Capture {
        alignas(void*) std::byte bytes[2 * sizeof(void*)];
    };

    PropertyStep() = default;

    template <class T, class F> static void invoke(const Capture& capture, void* object) {
        (*std::launder(reinterpret_cast<const F*>(capture.bytes)))(*static_cast<T*>(object));
    }

    Capture capture_{};
    void (*invoke_)(const Capture& capture, void* object) = nullptr;
};

} // namespace platform
