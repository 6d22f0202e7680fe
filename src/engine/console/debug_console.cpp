/*
 * Keeps a flat list of named options and raises OnChangeEvent when one is added, set or nudged.
 * Run, Set and Nudge look their option up by name through Find on each call, which passes over
 * options whose owner is gone. Those stay in the list, and each read filters them out.
 */
#include "engine/console/debug_console.h"

namespace duskline {

void DebugConsole::AddOperation(Lifetime owner, std::string name, std::function<void()> run) {
    Add({owner, std::move(name), {owner, std::move(run)}});
}

void DebugConsole::Add(Option option) {
    options.push_back(std::move(option));
    OnChangeEvent.Raise();
}

void DebugConsole::Listen(Lifetime owner, Event<std::string>& valueChanged) {
    valueChanged.Subscribe(owner, [this](const std::string&) { OnChangeEvent.Raise(); });
}

std::vector<DebugConsole::Option> DebugConsole::Options() const {
    std::vector<Option> live = options;
    std::erase_if(live, [](const Option& option) { return !option.owner.IsAlive(); });
    return live;
}

DebugConsole::Option DebugConsole::Find(const std::string& name) const {
    for (const Option& option : options) {
        // Of two living options with one name, the one added first wins.
        if (option.name == name && option.owner.IsAlive()) return option;
    }
    return {};
}

bool DebugConsole::Run(const std::string& name) {
    // A copy, so an operation that adds options, and so may move the list's storage, does not
    // disturb the one running.
    const Option option = Find(name);
    if (!option.run) return false;
    option.run();
    return true;
}

bool DebugConsole::Set(const std::string& name, const std::string& text) {
    const Option option = Find(name);
    if (!option.set || !option.set(text)) return false;
    OnChangeEvent.Raise();
    return true;
}

bool DebugConsole::Nudge(const std::string& name, int by) {
    const Option option = Find(name);
    if (!option.nudge) return false;
    option.nudge(by);
    OnChangeEvent.Raise();
    return true;
}

}  // namespace duskline
