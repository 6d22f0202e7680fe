/*
 * Keeps the first manager created as the shared instance, and stores a finished load only while
 * its key is still held.
 */
#include "toolkit/assets/asset_manager.h"

namespace duskline {

REGISTER_COMPONENT(AssetManager);

void AssetManager::OnCreate() {
    if (!Instance) Instance = this;
}

// LoadAsset adds the key before loading and UnloadAsset erases it, so a missing key means that the
// caller must release the late asset.
bool AssetManager::Keep(const AssetKey& key, std::shared_ptr<void> asset) {
    const auto wanted = Handlers.find(key);
    if (wanted == Handlers.end()) return false;
    wanted->second = std::move(asset);
    return true;
}

}  // namespace duskline
