#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace duskline {

class SaveFile;

using PreferenceValue = std::variant<int, float, std::string>;

struct SaveContents {
    std::map<std::string, PreferenceValue> preferences;
    std::map<std::string, std::string> records;
};

/// What became of the player's progress since the launch, the worst first.
enum class SaveRecovery {
    /// Read as stored, or a first launch.
    None,
    /// Some or all of it was taken from the copy.
    Restored,
    /// Some or all of it could be read from neither the save nor the copy, and starts afresh.
    Lost,
};

/// The save in memory, behind Preferences and Records. It writes each frame's changes as one transaction, and keeps
/// a copy that it brings up to date when asked, with only what the game has written or could read.
class SaveStore final : public Service {
public:
    /// Raised with true when writing starts to fail, and with false once a retry has gone through.
    Event<bool> OnTroubleEvent;
    /// Raised when the recovery grows worse.
    Event<SaveRecovery> OnRecoveryEvent;

    SaveStore();
    ~SaveStore() override;

    const SaveContents& Contents() const { return contents; }
    void SetPreference(const std::string& key, PreferenceValue value);
    void DeletePreference(const std::string& key);
    void SetRecord(const std::string& id, std::string text);
    void DeleteRecord(const std::string& id);
    /// Moves an unreadable record or value to an identifier that nothing reads.
    void SetRecordAside(const std::string& id);
    void SetPreferenceAside(const std::string& key);
    /// Marks what the game has read as it expects, so that the copy may take it.
    void MarkRecordRead(const std::string& id) { MarkRead(readRecords, id); }
    void MarkPreferenceRead(const std::string& key) { MarkRead(readPreferences, key); }

    /// The copy's own text or value, when it holds another than the save.
    const std::string* CopyOfRecord(const std::string& id) const;
    const PreferenceValue* CopyOfPreference(const std::string& key) const;
    SaveRecovery Recovery() const { return recovery; }
    void AddRecovery(SaveRecovery worst);
    /// Brings the copy up to date after this frame's changes are stored, away from the frame.
    void KeepCopy() { copyWanted = true; }

    /// Empties the save and its copy, and stores nothing more until the next launch.
    void EraseAndFreeze();
    /// Whether there are changes that could not be written.
    bool IsInTrouble() const { return inTrouble; }

    void Step(Phase phase) override;
    void Commit();

private:
    static void MarkRead(std::set<std::string>& read, const std::string& key) {
        if (!read.contains(key)) read.insert(key);
    }
    void WriteCopy();

    std::unique_ptr<SaveFile> file;
    SaveContents contents;
    /// What the copy on disk holds, or is about to.
    SaveContents copy;
    std::set<std::string> changedPreferences;
    std::set<std::string> changedRecords;
    /// What the game wrote or read since the launch: the rest may hold damage that only the game can tell.
    std::set<std::string> readPreferences;
    std::set<std::string> readRecords;
    SaveRecovery recovery = SaveRecovery::None;
    int framesUntilRetry = 0;
    bool inTrouble = false;
    bool frozen = false;
    bool copyWanted = false;
};

}  // namespace duskline
