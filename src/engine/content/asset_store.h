#pragma once

#include <map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/runtime.h"

namespace duskline {

/// The loaded assets, by class and name.
class AssetStore final : public Service {
public:
    /// The classes that REGISTER_ASSET has named.
    static std::vector<detail::AssetKind>& Kinds();

    std::shared_ptr<void> Find(const detail::AssetKind& kind, const std::string& name);
    void LoadLater(const detail::AssetKind& kind, const std::string& name, std::function<void()> done);
    void Release(std::type_index type, const std::string& name) { loaded.erase({type, name}); }
    /// Forgets the assets of that class which nothing holds.
    void ReleaseUnused(std::type_index type);
    void Clear();
    void Step(Phase phase) override;

    /// Makes a mere reference load its asset, so that the faults in that come to light.
    bool loadsReferences = false;

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
    std::vector<std::function<void()>> waiting;
};

}  // namespace duskline
