/*
 * Keeps records as YAML text in SaveStore and reads them through a callback that fills the
 * caller's value. Read tries the save's text first and then the copy's, and moves a text that
 * fails out of the way. Write only replaces the text in memory; the store brings it to disk.
 */
#include "engine/save/records.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

namespace duskline {
namespace {

bool ReadText(const std::string& text, const std::string& id,
              const std::function<void(const Node&, ReadContext&)>& read, std::string& fault) {
    const auto node = ParseYaml(text, id, fault);
    // An empty document counts as unreadable, even though it parses.
    if (!node || node->IsNull()) return false;
    ReadContext context;
    read(*node, context);
    if (context.faults.empty()) return true;
    fault = context.faults.front();
    return false;
}

}  // namespace

bool Records::Exists(const std::string& id) {
    return Use<SaveStore>().Contents().records.contains(id);
}

void Records::Delete(const std::string& id) {
    Use<SaveStore>().DeleteRecord(id);
}

void Records::DeleteAll() {
    const auto all = Use<SaveStore>().Contents().records;
    for (const auto& entry : all) Delete(entry.first);
}

// The callback may run twice, first on the save's text and then on the copy's, so it must reset
// its target each time, as the one in Load does.
bool Records::Read(const std::string& id, const std::function<void(const Node&, ReadContext&)>& read) {
    if (!Exists(id)) return false;
    SaveStore& store = Use<SaveStore>();
    std::string fault;
    if (ReadText(store.Contents().records.at(id), id, read, fault)) {
        store.MarkRecordRead(id);
        return true;
    }
    // Asked before the record is set aside: while the save still has its text, an equal copy gives
    // null, and the text that just failed is not tried again.
    const std::string* copied = store.CopyOfRecord(id);
    store.SetRecordAside(id);
    std::string copyFault;
    if (copied && ReadText(*copied, id, read, copyFault)) {
        Log::Warning(
            Format("the record \"{}\" cannot be read, and was set aside and taken from the copy. {}", id, fault));
        store.SetRecord(id, *copied);
        store.AddRecovery(SaveRecovery::Restored);
        return true;
    }
    Log::Warning(Format("the record \"{}\" cannot be read, and was set aside. {}", id, fault));
    // The identifier is gone from the save by now, so the next read finds no record and does not
    // warn again.
    store.AddRecovery(SaveRecovery::Lost);
    return false;
}

void Records::Write(const std::string& id, const Node& node) {
    Use<SaveStore>().SetRecord(id, ToYaml(node));
}

}  // namespace duskline
