#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/runtime.h"

namespace duskline {

/// The options that a tester can run or edit. Its panel opens only in a game started with --debug.
class DebugConsole final : public Service {
public:
    struct Option {
        Lifetime owner;
        std::string name;
        /// Set on an operation.
        Callback<> run;
        /// Set on a value: its text, and a setter that gives false for text of the wrong form.
        std::function<std::string()> get;
        std::function<bool(const std::string&)> set;
        /// Moves a value one up (1) or down (-1).
        std::function<void(int)> nudge;
    };

    /// Raised when an option is added or a value changes.
    Event<> OnChangeEvent;

    /// Options are listed in the order they were added, for as long as their owner exists.
    void AddOperation(Lifetime owner, std::string name, std::function<void()> run);

    /// `value` is a bool, an int or an enumeration that lives as long as the owner.
    template <class T>
    void AddValue(Lifetime owner, std::string name, T& value) {
        const auto set = [&value](const std::string& text) {
            ReadContext context;
            Codec<T>::Read(Node::Scalar(text), value, context);
            return context.faults.empty();
        };
        Add({owner,
             std::move(name),
             {},
             [&value] { return Codec<T>::Write(value).text; },
             set,
             [&value](int by) { value = Nudged(value, by); }});
    }

    /// A value that its owner keeps: `get` reads it and `set` changes it. Its owner tells of changes from elsewhere
    /// through an event that the console listens to.
    template <class T>
    void AddProperty(Lifetime owner, std::string name, std::function<T()> get, std::function<void(T)> set) {
        const auto setText = [set](const std::string& text) {
            T value{};
            ReadContext context;
            Codec<T>::Read(Node::Scalar(text), value, context);
            if (context.faults.empty()) set(value);
            return context.faults.empty();
        };
        Add({owner,
             std::move(name),
             {},
             [get] { return Codec<T>::Write(get()).text; },
             setText,
             [get, set](int by) { set(Nudged(get(), by)); }});
    }
    /// Shows anew the values of the options whenever the event tells, with a value's name, that one has changed.
    void Listen(Lifetime owner, Event<std::string>& valueChanged);

    std::vector<Option> Options() const;
    /// Each gives false when there is no such operation or value, or the text does not suit it.
    bool Run(const std::string& name);
    bool Set(const std::string& name, const std::string& text);
    bool Nudge(const std::string& name, int by);

private:
    template <class T>
    static T Nudged(T value, int by) {
        if constexpr (std::is_enum_v<T>) {
            return EnumFromInt<T>(static_cast<int>(value) + by).value_or(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return !value;
        } else {
            return value + by;
        }
    }

    void Add(Option option);
    /// An option with neither an operation nor a value when there is none.
    Option Find(const std::string& name) const;

    std::vector<Option> options;
};

}  // namespace duskline
