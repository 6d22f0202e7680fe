#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/engine.h"

namespace duskline {

/// Loads assets by reference, and keeps each at hand until it is unloaded.
class AssetManager final : public Component {
public:
    static inline Ref<AssetManager> Instance;

    /// Calls back at once when the asset is loaded, else when its load ends; with nothing when the load fails.
    template <class T>
    void LoadAsset(const AssetReference<T>& reference, std::type_identity_t<Callback<Asset<T>>> onComplete = {}) {
        const AssetKey key{typeid(T), reference.name};
        const auto held = Handlers.find(key);
        if (held != Handlers.end() && held->second) {
            onComplete({std::static_pointer_cast<T>(held->second), reference.name});
            return;
        }
        Handlers[key];
        reference.Load({this, [this, key, reference, onComplete](Asset<T> asset) {
                            if (!Keep(key, asset.Shared())) reference.Release();
                            onComplete(asset);
                        }});
    }

    /// Does nothing for a reference that is not held.
    template <class T>
    void UnloadAsset(const AssetReference<T>& reference) {
        if (Handlers.erase({typeid(T), reference.name}) > 0) reference.Release();
    }

private:
    using AssetKey = std::pair<std::type_index, std::string>;

    void OnCreate() override;
    /// False when the asset was unloaded while it loaded.
    bool Keep(const AssetKey& key, std::shared_ptr<void> asset);

    /// Null while the asset is loading.
    std::map<AssetKey, std::shared_ptr<void>> Handlers;
};

}  // namespace duskline
