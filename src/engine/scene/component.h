#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_element.h"

namespace duskline {

/// A piece of behaviour on a scene object. The engine calls its hooks, and catches what they throw.
class Component : public SceneElement {
public:
    /// Its own switch; content sets it with `enabled`. A disabled component gets no start or frame hooks.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabledSelf; }
    /// Whether it is enabled on an active object: true from OnEnable until OnDisable.
    bool IsLive() const { return liveNow; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive one it never
    /// starts.
    Job StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls after scaled seconds, on a later frame, also while the object is inactive.
    Job After(float seconds, std::function<void()> call);
    template <class Class>
    Job After(float seconds, void (Class::*method)()) {
        return After(seconds, [self = static_cast<Class*>(this), method] { (self->*method)(); });
    }
    Job AfterRealTime(float seconds, std::function<void()> call);
    void CancelDelayedCalls();

    /// Starts tweens that end with this component.
    class TweenMaker Tweens() const;

    /// The action of that name that Describe lists, or an empty function. It must not outlive the component.
    Fields::NamedAction FindAction(std::string_view name);
    /// Runs the start hook now, if it is still pending.
    void StartNow();

    /// Where content declares it.
    const SourceLine& Source() const { return sourceLine; }
    /// Logs a content fault at that place.
    void ReportFault(std::string_view message) const;

protected:
    /// Lists the fields that content sets, and the actions that it may call.
    virtual void Describe(Fields&) {}
    /// Runs once every field of the scene or template is read: before any hook, on inactive objects too, and in the
    /// content check. The place to link up with other components and to ReportFault; it starts nothing.
    virtual void OnLoaded() {}
    /// Runs once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the first frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Runs only if OnCreate did. Everything destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}
    /// The game was sent to the background, or came back.
    virtual void OnSuspend(bool /*suspended*/) {}
    virtual void OnQuit() {}
    /// Among components loaded together, lower numbers are created and started first; equal ones in file order.
    virtual int HookOrder() const { return 0; }

    /// The singleton rule: the first to claim is the instance; a later one destroys its own object and gets false.
    template <class T>
    bool ClaimInstance(Ref<T>& instance) {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) return true;
        DestroyObject();
        return false;
    }

private:
    friend class SceneGraph;

    // Frame hooks. Override them freely; these defaults take the component off the frame's lists.
    virtual void OnPhysicsStep() { usesPhysicsStep = false; }
    virtual void OnUpdate() { usesUpdate = false; }
    virtual void OnLateUpdate() { usesLateUpdate = false; }

    SourceLine sourceLine;
    bool enabledSelf = true;
    bool liveNow = false;
    bool wasCreated = false;
    bool wasStarted = false;
    bool wasDestroyed = false;
    bool usesPhysicsStep = true;
    bool usesUpdate = true;
    bool usesLateUpdate = true;
};

namespace detail {
using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);
}  // namespace detail

}  // namespace duskline

/// Makes a component class available to content under a name. Put it in the class's source file.
#define REGISTER_COMPONENT_AS(Type, name)                                                        \
    [[maybe_unused]] static const bool registered##Type = ::duskline::detail::RegisterComponent( \
        name, []() -> std::unique_ptr<::duskline::Component> { return std::make_unique<Type>(); })
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
