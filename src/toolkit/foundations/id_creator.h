#pragma once

#include "engine/engine.h"

namespace duskline {

/// The base of an entry that is looked up by its identifier.
struct PropertyID {
    std::string identifier;

    const std::string& id() const { return identifier; }
};

/// The base of a manager that owns a list of identified entries, which it checks once they are loaded.
class IDCreator : public Component {
protected:
    virtual void SetIdentifiers() = 0;

    /// Reports the first entry without an identifier.
    template <class Entry>
    void SetIdentifiers(const std::vector<Entry>& dataList) const {
        const auto nameless =
            std::ranges::find_if(dataList, [](const PropertyID& entry) { return entry.id().empty(); });
        if (nameless != dataList.end())
            ReportFault(Format("Empty property 'id' @ index {}", nameless - dataList.begin()));
    }

    void OnLoaded() override { SetIdentifiers(); }
};

}  // namespace duskline
