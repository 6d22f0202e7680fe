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

/// The save in memory, behind Preferences and Records. It writes each frame's changes as one transaction.
class SaveStore final : public Service {
public:
    /// Raised with true when writing starts to fail, and with false once a retry has gone through.
    Event<bool> OnTroubleEvent;

    SaveStore();
    ~SaveStore() override;

    const SaveContents& Contents() const { return contents; }
    void SetPreference(const std::string& key, PreferenceValue value);
    void DeletePreference(const std::string& key);
    void SetRecord(const std::string& id, std::string text);
    void DeleteRecord(const std::string& id);
    /// Moves an unreadable record to an identifier that nothing reads.
    void SetRecordAside(const std::string& id);

    /// Empties the save, and stores nothing more until the next launch.
    void EraseAndFreeze();
    /// Whether there are changes that could not be written.
    bool IsInTrouble() const { return inTrouble; }

    void Step(Phase phase) override;
    void Commit();

private:
    std::unique_ptr<SaveFile> file;
    SaveContents contents;
    std::set<std::string> changedPreferences;
    std::set<std::string> changedRecords;
    int framesUntilRetry = 0;
    bool inTrouble = false;
    bool frozen = false;
};

}  // namespace duskline
