/*
 * Forwards a component's requests to the services that carry them out: SceneGraph for its state
 * and Scheduler for routines and delayed calls.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tweens.h"

namespace duskline {

void Component::SetEnabled(bool value) {
    // Before creation just the flag changes; there are no hooks to bring up to date yet.
    if (std::exchange(enabledSelf, value) != value && wasCreated) Use<SceneGraph>().Refresh(*this);
}

void Component::DestroyComponent() {
    if (GetTransform().Get() == this) throw std::logic_error("an object cannot lose its transform");
    Use<SceneGraph>().Destroy(*this);
}

Job Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped before its first line runs, and the empty Job
    // can still be used.
    return IsActive() ? Use<Scheduler>().Start(*this, std::move(routine)) : Job();
}

void Component::StopRoutines() {
    Use<Scheduler>().StopRoutines(*this);
}

Job Component::After(float seconds, std::function<void()> call) {
    return Use<Scheduler>().Delay(*this, seconds, false, std::move(call));
}

Job Component::AfterRealTime(float seconds, std::function<void()> call) {
    return Use<Scheduler>().Delay(*this, seconds, true, std::move(call));
}

void Component::CancelDelayedCalls() {
    Use<Scheduler>().CancelDelayedCalls(*this);
}

TweenMaker Component::Tweens() const {
    return TweenMaker(this);
}

Fields::NamedAction Component::FindAction(std::string_view name) {
    Fields::NamedAction found;
    // Describe runs again for each lookup, with a Fields that puts the matching action into found.
    Fields fields = Fields::ActionFinder(name, found);
    Describe(fields);
    return found;
}

void Component::StartNow() {
    Use<SceneGraph>().Start(*this);
}

void Component::ReportFault(std::string_view message) const {
    // typeid of the object itself gives the derived class, so the log names the actual component.
    sourceLine.ReportFault(Format("{}: {}", TypeName(typeid(*this)), message));
}

}  // namespace duskline
