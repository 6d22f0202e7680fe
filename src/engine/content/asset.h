#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace duskline {

// An asset is a class that is loaded by name, once, and shared. By default it is a record in "data/NAME.yaml".
// It may state another `static constexpr std::string_view folder`, and in place of Describe it may have
// `static std::shared_ptr<T> Load(const std::string& name)`, which gives null when there is no such asset.

namespace detail {

/// All that the store needs to know about an asset class.
struct AssetKind {
    std::type_index type;
    std::string_view folder;
    std::shared_ptr<void> (*load)(const std::string& name) = nullptr;
    std::shared_ptr<void> (*create)() = nullptr;
    void (*read)(const Node& node, void* asset, ReadContext& context) = nullptr;
};

template <class T>
AssetKind KindOf() {
    AssetKind kind{typeid(T), "data"};
    if constexpr (requires { T::folder; }) kind.folder = T::folder;
    if constexpr (requires {
                      { T::Load(std::string()) } -> std::same_as<std::shared_ptr<T>>;
                  }) {
        kind.load = [](const std::string& name) -> std::shared_ptr<void> { return T::Load(name); };
    } else {
        kind.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        kind.read = [](const Node& node, void* asset, ReadContext& context) {
            Codec<T>::Read(node, *static_cast<T*>(asset), context);
        };
    }
    return kind;
}

std::shared_ptr<void> FindAsset(const AssetKind& kind, const std::string& name);
std::shared_ptr<void> ReadAsset(const AssetKind& kind, const Node& node, ReadContext& context);
void CheckAssetReference(const AssetKind& kind, const Node& node, ReadContext& context);
void LoadAssetLater(const AssetKind& kind, const std::string& name, std::function<void()> done);
void ReleaseAsset(std::type_index type, const std::string& name);
bool RegisterAssetKind(const AssetKind& kind);
[[noreturn]] void ThrowEmptyAsset(const std::type_info& pointerType);

}  // namespace detail

/// A loaded asset; as a field, it is loaded with its holder. Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> asset, std::string name = {}) : asset(std::move(asset)), name(std::move(name)) {}

    /// Loads it now unless it is loaded; empty when there is none of that name.
    static Asset Find(const std::string& name) {
        return {std::static_pointer_cast<T>(detail::FindAsset(detail::KindOf<T>(), name)), name};
    }

    T* Get() const { return asset.get(); }
    const std::shared_ptr<T>& Shared() const { return asset; }
    T* operator->() const {
        if (!asset) detail::ThrowEmptyAsset(typeid(T*));
        return asset.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const Asset& other) const { return asset == other.asset; }
    const std::string& Name() const { return name; }

private:
    std::shared_ptr<T> asset;
    std::string name;
};

/// The name of an asset that is loaded only when asked for.
template <class T>
struct AssetReference {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AssetReference&) const = default;

    /// Calls back at once when the asset is loaded, else on a later frame; with nothing when there is no such asset.
    void Load(Callback<Asset<T>> done) const {
        detail::LoadAssetLater(detail::KindOf<T>(), name, [name = name, done] { done(Asset<T>::Find(name)); });
    }
    /// Lets the store forget the asset. Whoever still holds it, or an instance of it, keeps that.
    void Release() const { detail::ReleaseAsset(typeid(T), name); }
};

/// By name. An asset with a Describe may also be written in place, as a map.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Node& node, Asset<T>& value, ReadContext& context) {
        value = {std::static_pointer_cast<T>(detail::ReadAsset(detail::KindOf<T>(), node, context)), node.text};
    }
};

template <class T>
struct Codec<AssetReference<T>> {
    static void Read(const Node& node, AssetReference<T>& value, ReadContext& context) {
        detail::CheckAssetReference(detail::KindOf<T>(), node, context);
        value.name = node.text;
    }
};

}  // namespace duskline

/// For an asset class with a folder of its own: lets the content check load every file in that folder.
#define REGISTER_ASSET(Type)                                   \
    [[maybe_unused]] static const bool registeredAsset##Type = \
        ::duskline::detail::RegisterAssetKind(::duskline::detail::KindOf<Type>())
