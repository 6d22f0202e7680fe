/*
 * Loads assets by class and name and keeps each in one map, so that later requests share the same
 * object. A class either loads itself or is created empty and read from a YAML file, which
 * WithBase first lays over the file named by its "from". The detail functions at the end are the
 * way in for Asset, AssetReference and their codecs. Requests made through LoadLater wait for the
 * Loading phase.
 */
#include "engine/content/asset_store.h"

#include <stdexcept>

#include "engine/content/content_files.h"
#include "engine/core/format.h"
#include "engine/core/type_name.h"

namespace duskline {
namespace {

constexpr int longestFromChain = 16;

std::string FileOf(const detail::AssetKind& kind, const std::string& name) {
    return Format("{}/{}.yaml", kind.folder, name);
}

void ReportMissing(const detail::AssetKind& kind, const Node& node, ReadContext& context) {
    context.Fault(node, Format("there is no \"{}\" in {}/", node.text, kind.folder));
}

/// The node laid over the file that its `from` names, if any.
Node WithBase(const detail::AssetKind& kind, Node node, ReadContext& context, int depth = 0) {
    const Node* found = node.Find("from");
    if (!found) return node;
    // Copied before the erase below, which would leave the pointer dangling.
    const Node from = *found;
    std::erase_if(node.items, [](const Node& entry) { return entry.key == "from"; });
    const Node* base = Use<ContentFiles>().Yaml(FileOf(kind, from.text));
    if (!base) {
        // After a missing base or too long a chain the node's own fields are still used.
        ReportMissing(kind, from, context);
    } else if (depth > longestFromChain) {
        // A file that names itself merges at depths 0 to 16 and gets this fault at depth 17, which
        // ends the recursion.
        context.Fault(from, "it starts from itself");
    } else {
        Node merged = WithBase(kind, *base, context, depth + 1);
        merged.Merge(node);
        return merged;
    }
    return node;
}

}  // namespace

std::vector<detail::AssetKind>& AssetStore::Kinds() {
    // Local to the function so that it exists at the first call, since REGISTER_ASSET adds to it
    // during static initialisation, whose order across source files is not fixed.
    static std::vector<detail::AssetKind> kinds;
    return kinds;
}

std::shared_ptr<void> AssetStore::Find(const detail::AssetKind& kind, const std::string& name) {
    const std::pair key(kind.type, name);
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    if (kind.load) {
        const auto asset = kind.load(name);
        // A failed load is not stored, so the next request tries again.
        return asset ? loaded[key] = asset : nullptr;
    }
    const Node* file = Use<ContentFiles>().Yaml(FileOf(kind, name));
    if (!file) return nullptr;
    // Stored before it is read, so that assets which name each other do not load for ever.
    auto asset = loaded[key] = kind.create();
    ReadContext context;
    kind.read(WithBase(kind, *file, context), asset.get(), context);
    context.LogFaults();
    return asset;
}

void AssetStore::LoadLater(const detail::AssetKind& kind, const std::string& name, std::function<void()> done) {
    if (loaded.contains({kind.type, name})) return done();
    // Only the callback is kept; the asset itself is loaded when the callback asks for it by name.
    waiting.push_back(std::move(done));
}

void AssetStore::ReleaseUnused(std::type_index type) {
    const auto isUnused = [type](const auto& entry) {
        // A count of one means that only the map holds it.
        return entry.first.first == type && entry.second.use_count() == 1;
    };
    // Those released may have been the last to hold others.
    while (std::erase_if(loaded, isUnused) > 0) {
    }
}

void AssetStore::Clear() {
    waiting.clear();
    loaded.clear();
}

void AssetStore::Step(Phase phase) {
    if (phase != Phase::Loading) return;
    // The list is emptied first, so a callback that asks for another asset adds to the next
    // Loading step and not to the list being walked.
    for (const auto& done : std::exchange(waiting, {})) Guarded(this, done);
}

std::shared_ptr<void> detail::FindAsset(const AssetKind& kind, const std::string& name) {
    return name.empty() ? nullptr : Use<AssetStore>().Find(kind, name);
}

std::shared_ptr<void> detail::ReadAsset(const AssetKind& kind, const Node& node, ReadContext& context) {
    if (node.IsNull()) return nullptr;
    if (node.IsMap() && kind.read) {
        // An asset written in place is new for each read and never enters the store; its faults go
        // to the caller's context.
        auto asset = kind.create();
        kind.read(WithBase(kind, node, context), asset.get(), context);
        return asset;
    }
    if (!context.ExpectScalar(node)) return nullptr;
    // Faults inside a named asset are logged by the store as it loads; the caller's context learns
    // only that one is missing.
    auto asset = FindAsset(kind, node.text);
    if (!asset) ReportMissing(kind, node, context);
    return asset;
}

void detail::CheckAssetReference(const AssetKind& kind, const Node& node, ReadContext& context) {
    if (node.IsNull() || !context.ExpectScalar(node)) return;
    if (Use<AssetStore>().loadsReferences) ReadAsset(kind, node, context);
}

void detail::LoadAssetLater(const AssetKind& kind, const std::string& name, std::function<void()> done) {
    Use<AssetStore>().LoadLater(kind, name, std::move(done));
}

void detail::ReleaseAsset(std::type_index type, const std::string& name) {
    Use<AssetStore>().Release(type, name);
}

bool detail::RegisterAssetKind(const AssetKind& kind) {
    AssetStore::Kinds().push_back(kind);
    return true;
}

void detail::ThrowEmptyAsset(const std::type_info& pointerType) {
    throw std::logic_error(Format("used an empty {} asset", TypeName(pointerType)));
}

}  // namespace duskline
