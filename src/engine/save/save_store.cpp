/*
 * Holds the save in memory and decides what reaches the disk and when. Setters and deletions
 * change the contents and note the keys, and the Save phase commits those keys through SaveFile
 * and then, if asked, updates the copy. The copy takes only keys that were read or written in this
 * run. A failed commit keeps its keys and is tried again later, and without a data folder
 * everything stays in memory.
 */
#include "engine/save/save_store.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/save/save_file.h"

namespace duskline {
namespace {

// At 60 frames a second, this is a try every 2 seconds.
constexpr int framesBetweenRetries = 120;

template <class Table, class Value>
void Put(Table& table, std::set<std::string>& changed, const std::string& key, Value value) {
    const auto old = table.find(key);
    // An equal value leaves the key unmarked, so that setting the same thing each frame causes no
    // transaction. An int 1 and a float 1 count as different.
    if (old != table.end() && old->second == value) return;
    table[key] = std::move(value);
    changed.insert(key);
}

template <class Table>
std::string AsideKey(const Table& table, const std::string& key) {
    std::string aside;
    // Counts up to a free key: "volume" becomes "damaged-1:volume", or "damaged-2:volume" if that
    // is taken.
    for (int number = 1; aside.empty() || table.contains(aside); ++number) aside = Format("damaged-{}:{}", number, key);
    return aside;
}

template <class Table>
const typename Table::mapped_type* OtherInCopy(const Table& copy, const Table& save, const std::string& key) {
    const auto copied = copy.find(key);
    if (copied == copy.end()) return nullptr;
    const auto saved = save.find(key);
    // When the save lacks the key, the copy's value counts as different. The pointer leads into
    // the copy's own map, so it must be used before the copy takes a new value for that key.
    return saved != save.end() && saved->second == copied->second ? nullptr : &copied->second;
}

/// The keys among those read whose value differs in the copy, which then takes them.
template <class Table>
std::set<std::string> TakeNewer(Table& copy, const Table& save, const std::set<std::string>& read) {
    std::set<std::string> newer;
    // With a copy {a: 1, b: 2}, a save {a: 1, c: 3} and a, b and c read, a is skipped, b is
    // erased, c is added, and the result is {b, c}.
    for (const std::string& key : read) {
        const auto saved = save.find(key);
        const auto copied = copy.find(key);
        if (saved == save.end()) {
            if (copied == copy.end()) continue;
            copy.erase(copied);
        } else if (copied == copy.end() || copied->second != saved->second) {
            copy[key] = saved->second;
        } else {
            continue;
        }
        newer.insert(key);
    }
    return newer;
}

void KeepPreviousLog(const std::filesystem::path& log) {
    std::error_code ignored;
    // On an error the size comes back as a huge number, so the error must be tested as well.
    if (std::filesystem::file_size(log, ignored) > 0 && !ignored) {
        std::filesystem::rename(log, std::filesystem::path(log).replace_extension(".previous.log"), ignored);
    }
}

}  // namespace

SaveStore::SaveStore() {
    const std::filesystem::path& folder = Runtime::Current().Settings().dataFolder;
    if (folder.empty()) return;
    file = std::make_unique<SaveFile>(folder);
    // Only now that the folder is ours may the last run's log be moved. A launch that logs nothing keeps the one
    // before, so that what a damaged save logged is still there when the player asks why.
    KeepPreviousLog(folder / "duskline.log");
    // Set before Load, so that its warnings about a damaged save land in this file.
    Log::SetFile(folder / "duskline.log");
    LoadedSave loaded = file->Load();
    contents = std::move(loaded.contents);
    copy = std::move(loaded.copy);
    recovery = loaded.recovery;
}

SaveStore::~SaveStore() = default;

void SaveStore::SetPreference(const std::string& key, PreferenceValue value) {
    MarkPreferenceRead(key);
    Put(contents.preferences, changedPreferences, key, std::move(value));
}

void SaveStore::DeletePreference(const std::string& key) {
    // Marked even when the save has no such key, so that a value left in the copy is removed there
    // too.
    MarkPreferenceRead(key);
    if (contents.preferences.erase(key) > 0) changedPreferences.insert(key);
}

void SaveStore::SetRecord(const std::string& id, std::string text) {
    MarkRecordRead(id);
    Put(contents.records, changedRecords, id, std::move(text));
}

void SaveStore::DeleteRecord(const std::string& id) {
    MarkRecordRead(id);
    if (contents.records.erase(id) > 0) changedRecords.insert(id);
}

// What is set aside stays out of the copy.
void SaveStore::SetRecordAside(const std::string& id) {
    const std::string aside = AsideKey(contents.records, id);
    // The record must exist, or at() throws. The new key and the erased one are both noted as
    // changed and go into one transaction, so the disk does not lose the text between them.
    Put(contents.records, changedRecords, aside, contents.records.at(id));
    if (contents.records.erase(id) > 0) changedRecords.insert(id);
}

void SaveStore::SetPreferenceAside(const std::string& key) {
    const std::string aside = AsideKey(contents.preferences, key);
    Put(contents.preferences, changedPreferences, aside, contents.preferences.at(key));
    if (contents.preferences.erase(key) > 0) changedPreferences.insert(key);
}

const std::string* SaveStore::CopyOfRecord(const std::string& id) const {
    return OtherInCopy(copy.records, contents.records, id);
}

const PreferenceValue* SaveStore::CopyOfPreference(const std::string& key) const {
    return OtherInCopy(copy.preferences, contents.preferences, key);
}

void SaveStore::AddRecovery(SaveRecovery worst) {
    // The enum runs from None to Lost, so a later Restored does not hide an earlier Lost.
    if (worst <= recovery) return;
    recovery = worst;
    OnRecoveryEvent.Raise(recovery);
}

void SaveStore::EraseAndFreeze() {
    // Noted before the contents are emptied, as Commit deletes the rows of noted keys that it no
    // longer finds.
    for (const auto& entry : contents.preferences) changedPreferences.insert(entry.first);
    for (const auto& entry : contents.records) changedRecords.insert(entry.first);
    contents = {};
    Commit();
    readPreferences.clear();
    readRecords.clear();
    // With the copy's own keys marked as read and the save empty, TakeNewer removes them all from
    // the copy.
    for (const auto& entry : copy.preferences) readPreferences.insert(entry.first);
    for (const auto& entry : copy.records) readRecords.insert(entry.first);
    WriteCopy();
    // Set last, because Commit and WriteCopy do nothing once it is true.
    frozen = true;
}

void SaveStore::Step(Phase phase) {
    if (phase != Phase::Save) return;
    if (file) {
        if (const auto failure = file->TakeCopyFailure())
            Log::Warning(Format("the copy of the save failed: {}", *failure));
    }
    // After a failure the counter starts at 120 and drops once per Save phase, so the 120th one
    // tries again. Changes made meanwhile gather in the sets.
    if (inTrouble && --framesUntilRetry > 0) return;
    Commit();
    // The wish for a copy stays set while saving fails, and is met once a commit has gone through.
    if (copyWanted && !inTrouble) WriteCopy();
}

void SaveStore::WriteCopy() {
    copyWanted = false;
    if (!file || frozen) return;
    const std::set<std::string> preferences = TakeNewer(copy.preferences, contents.preferences, readPreferences);
    const std::set<std::string> records = TakeNewer(copy.records, contents.records, readRecords);
    // Called even with no keys, since SaveFile may hold a failed copy to try again.
    file->WriteCopy(contents, preferences, records);
}

void SaveStore::Commit() {
    if (frozen || (changedPreferences.empty() && changedRecords.empty())) return;
    // Without a file this counts as success, and the noted keys are simply cleared.
    const auto failure = file ? file->Write(contents, changedPreferences, changedRecords) : std::nullopt;
    if (failure) {
        framesUntilRetry = framesBetweenRetries;
    } else {
        changedPreferences.clear();
        changedRecords.clear();
    }
    // Goes on only when the state flips, so a run of failed retries logs and raises the event
    // once.
    if (std::exchange(inTrouble, failure.has_value()) == failure.has_value()) return;
    if (failure) Log::Error(Format("the game could not be saved: {}", *failure));
    OnTroubleEvent.Raise(inTrouble);
}

}  // namespace duskline
