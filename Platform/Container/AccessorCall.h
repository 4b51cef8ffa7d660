#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <typeindex>

namespace platform {

class Assembly;

// Calls one accessor of an assembly class on an assembly, with the accessor's class and type
// erased.
class AccessorCall {
public:
    template <class A, class R> explicit AccessorCall(std::shared_ptr<R> (A::*accessor)()) {
        using Accessor = std::shared_ptr<R> (A::*)();
        static_assert(sizeof(Accessor) <= sizeof(Member));
        std::memcpy(member_.bytes, &accessor, sizeof(Accessor));
        invoke_ = &invoke<A, Accessor>;
    }

    void operator()(Assembly& assembly) const { invoke_(assembly, member_); }

private:
    // The accessor's bytes: any pointer to member function of an assembly fits.
    struct Member {
        alignas(void (Assembly::*)()) std::byte bytes[sizeof(void(Assembly::*)())];
    };

    template <class A, class Accessor>
    static void invoke(Assembly& assembly, const Member& member) {
        A* typed = dynamic_cast<A*>(&assembly);
        if (!typed) throwForeign(assembly, typeid(A));
        Accessor accessor;
        std::memcpy(&accessor, member.bytes, sizeof(Accessor));
        (typed->*accessor)();
    }
    [[noreturn]] static void throwForeign(const Assembly& assembly, std::type_index owner);

    Member member_{};
    void (*invoke_)(Assembly& assembly, const Member& member) = nullptr;
};

} // namespace platform
