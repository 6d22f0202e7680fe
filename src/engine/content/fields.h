#pragma once

#include <functional>

#include "engine/content/codec.h"

namespace duskline {

/// Visits the fields that a component or a record lists in its Describe, to read them or to write them.
class Fields {
public:
    /// A method that content may call, with the node of its argument.
    using NamedAction = std::function<void(const Node& argument)>;

    static Fields Reader(const Node& map, ReadContext& context);
    static Fields Writer(Node& map);
    /// Visits no field, and hands back the action of that name.
    static Fields ActionFinder(std::string_view name, NamedAction& found);

    /// A fault when it is missing or left empty.
    template <class T>
    void Required(std::string_view name, T& value) {
        Visit(name, &value, true, &ReadAs<T>, WriterOf<T>());
    }

    /// Keeps its initial value when it is missing.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Visit(name, &value, false, &ReadAs<T>, WriterOf<T>());
    }

    /// Lets clip events and buttons call a method by name. It takes nothing, or one value of a field's type.
    template <class T, class Class, class... Argument>
    void Action(std::string_view name, T* self, void (Class::*method)(Argument...)) {
        if (!foundAction || name != wantedAction) return;
        *foundAction = [self, method]([[maybe_unused]] const Node& argument) {
            (self->*method)(ArgumentFrom<std::remove_cvref_t<Argument>>(argument)...);
        };
    }

    bool IsReading() const { return context != nullptr; }
    /// Whether the content being read sets that field.
    bool Has(std::string_view name) const { return input && input->Find(name); }
    /// While reading, reports a value that breaks a rule, at that field's line.
    void Expect(bool holds, std::string_view name, std::string_view message);
    /// Reports the entries that no field took.
    void Finish();

private:
    using ReadFunction = void (*)(const Node&, void*, ReadContext&);
    using WriteFunction = Node (*)(const void*);

    template <class T>
    static void ReadAs(const Node& node, void* value, ReadContext& context) {
        Codec<T>::Read(node, *static_cast<T*>(value), context);
    }
    template <class T>
    static Node WriteAs(const void* value) {
        return Codec<T>::Write(*static_cast<const T*>(value));
    }
    template <class T>
    static WriteFunction WriterOf() {
        if constexpr (Storable<T>) {
            return &WriteAs<T>;
        } else {
            return nullptr;
        }
    }
    template <class T>
    static T ArgumentFrom(const Node& node) {
        T value{};
        ReadContext context{.field = "argument"};
        Codec<T>::Read(node, value, context);
        context.LogFaults();
        return value;
    }

    Fields() = default;
    void Visit(std::string_view name, void* value, bool required, ReadFunction read, WriteFunction write);

    const Node* input = nullptr;
    ReadContext* context = nullptr;
    std::vector<bool> taken;
    Node* output = nullptr;
    std::string_view wantedAction;
    NamedAction* foundAction = nullptr;
};

/// A record: any class with a public `void Describe(Fields&)`.
template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
struct Codec<T> {
    static void Read(const Node& node, T& value, ReadContext& context) {
        if (!context.ExpectMap(node)) return;
        Fields fields = Fields::Reader(node, context);
        value.Describe(fields);
        fields.Finish();
    }
    static Node Write(const T& value) {
        Node map = Node::Map();
        Fields fields = Fields::Writer(map);
        const_cast<T&>(value).Describe(fields);  // A writer only looks.
        return map;
    }
};

}  // namespace duskline
