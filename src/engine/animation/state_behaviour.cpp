/*
 * Keeps behaviour factories by name, for graphs to look up.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace duskline {
namespace {

std::map<std::string, StateBehaviour::Factory>& Factories() {
    // Created on first use, so it is ready for registrations that run during static
    // initialisation, whatever the order of the source files.
    static std::map<std::string, StateBehaviour::Factory> factories;
    return factories;
}

}  // namespace

bool StateBehaviour::Register(const std::string& name, Factory factory) {
    // A name already taken keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

StateBehaviour::Factory StateBehaviour::Find(const std::string& name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace duskline
