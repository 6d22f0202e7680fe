#include "engine/save/save_store.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/save/save_file.h"

namespace duskline {
namespace {

constexpr int framesBetweenRetries = 120;

template <class Table, class Value>
void Put(Table& table, std::set<std::string>& changed, const std::string& key, Value value) {
    const auto old = table.find(key);
    if (old != table.end() && old->second == value) return;
    table[key] = std::move(value);
    changed.insert(key);
}

}  // namespace

SaveStore::SaveStore() {
    const std::filesystem::path& folder = Runtime::Current().Settings().dataFolder;
    if (folder.empty()) return;
    file = std::make_unique<SaveFile>(folder);
    // Only now that the folder is ours may the last run's log be replaced.
    Log::SetFile(folder / "duskline.log");
    contents = file->Load();
}

SaveStore::~SaveStore() = default;

void SaveStore::SetPreference(const std::string& key, PreferenceValue value) {
    Put(contents.preferences, changedPreferences, key, std::move(value));
}

void SaveStore::DeletePreference(const std::string& key) {
    if (contents.preferences.erase(key) > 0) changedPreferences.insert(key);
}

void SaveStore::SetRecord(const std::string& id, std::string text) {
    Put(contents.records, changedRecords, id, std::move(text));
}

void SaveStore::DeleteRecord(const std::string& id) {
    if (contents.records.erase(id) > 0) changedRecords.insert(id);
}

void SaveStore::SetRecordAside(const std::string& id) {
    std::string aside;
    for (int number = 1; aside.empty() || contents.records.contains(aside); ++number) {
        aside = Format("damaged-{}:{}", number, id);
    }
    SetRecord(aside, contents.records.at(id));
    DeleteRecord(id);
}

void SaveStore::EraseAndFreeze() {
    for (const auto& entry : contents.preferences) changedPreferences.insert(entry.first);
    for (const auto& entry : contents.records) changedRecords.insert(entry.first);
    contents = {};
    Commit();
    frozen = true;
}

void SaveStore::Step(Phase phase) {
    if (phase != Phase::Save || (inTrouble && --framesUntilRetry > 0)) return;
    Commit();
}

void SaveStore::Commit() {
    if (frozen || (changedPreferences.empty() && changedRecords.empty())) return;
    const auto failure = file ? file->Write(contents, changedPreferences, changedRecords) : std::nullopt;
    if (failure) {
        framesUntilRetry = framesBetweenRetries;
    } else {
        changedPreferences.clear();
        changedRecords.clear();
    }
    if (std::exchange(inTrouble, failure.has_value()) == failure.has_value()) return;
    if (failure) Log::Error(Format("the game could not be saved: {}", *failure));
    OnTroubleEvent.Raise(inTrouble);
}

}  // namespace duskline
