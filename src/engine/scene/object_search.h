#pragma once

#include <span>
#include <string_view>

#include "engine/scene/transform.h"

namespace duskline {

struct SearchResult {
    Transform* nearest = nullptr;
    /// Whether another match was just as near.
    bool ambiguous = false;
};

/// Follows a path of names among these objects and their descendants, taking the shallowest match at each step.
SearchResult FindAmong(std::span<Transform* const> objects, std::string_view path);

/// Follows a reference of the content from an object, outwards through the tree being built.
SearchResult FindNearest(Transform& from, std::string_view path);

/// While it exists, these are the tops of the trees being built, beyond which no reference looks.
class SearchScope {
public:
    explicit SearchScope(std::span<Transform* const> tops);
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;
    ~SearchScope();

private:
    std::span<Transform* const> outer;
};

}  // namespace duskline
