#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/content/fields.h"

namespace duskline {

/// Stored records by identifier: a class with a Describe, a list, a number, or anything else that a field can be.
class Records {
public:
    /// Empty when there is none. One that does not read as a T is set aside, and taken from the copy if the copy's
    /// reads; else it is absent from then on.
    template <class T>
    static std::optional<T> Load(const std::string& id) {
        T value{};
        const auto read = [&value](const Node& node, ReadContext& context) {
            value = T{};
            Codec<T>::Read(node, value, context);
        };
        return Read(id, read) ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    template <class T>
    static void Save(const std::string& id, const T& value) {
        Write(id, Codec<T>::Write(value));
    }

    static bool Exists(const std::string& id);
    static void Delete(const std::string& id);
    static void DeleteAll();

private:
    static bool Read(const std::string& id, const std::function<void(const Node&, ReadContext&)>& read);
    static void Write(const std::string& id, const Node& node);
};

}  // namespace duskline
