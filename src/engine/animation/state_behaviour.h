#pragma once

#include <memory>
#include <string>

namespace duskline {

class Animator;

/// Game code attached to a state of an animation graph. Each animator has instances of its own.
/// A state is left, and the next entered, at the moment their cross-fade begins.
class StateBehaviour {
public:
    using Factory = std::unique_ptr<StateBehaviour> (*)();

    virtual ~StateBehaviour() = default;
    virtual void OnEnter(Animator&) {}
    virtual void OnUpdate(Animator&, int /*layer*/, float /*seconds*/) {}
    virtual void OnExit(Animator&) {}

    static bool Register(const std::string& name, Factory factory);
    /// Null for an unknown name.
    static Factory Find(const std::string& name);
};

}  // namespace duskline

/// Makes a behaviour available to animation graphs under its name. Put it in the class's source file.
#define REGISTER_STATE_BEHAVIOUR(Type)                                                          \
    [[maybe_unused]] static const bool registered##Type = ::duskline::StateBehaviour::Register( \
        #Type, []() -> std::unique_ptr<::duskline::StateBehaviour> { return std::make_unique<Type>(); })
