#include "engine/save/records.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

namespace duskline {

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

bool Records::Read(const std::string& id, const std::function<void(const Node&, ReadContext&)>& read) {
    if (!Exists(id)) return false;
    SaveStore& store = Use<SaveStore>();
    std::string fault;
    const auto node = ParseYaml(store.Contents().records.at(id), id, fault);
    if (node && !node->IsNull()) {
        ReadContext context;
        read(*node, context);
        if (context.faults.empty()) return true;
        fault = context.faults.front();
    }
    Log::Warning(Format("the record \"{}\" cannot be read, and was set aside. {}", id, fault));
    store.SetRecordAside(id);
    return false;
}

void Records::Write(const std::string& id, const Node& node) {
    Use<SaveStore>().SetRecord(id, ToYaml(node));
}

}  // namespace duskline
