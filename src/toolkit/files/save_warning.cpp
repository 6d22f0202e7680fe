#include "toolkit/files/save_warning.h"

#include "engine/save/save_store.h"

namespace duskline {

REGISTER_COMPONENT(SaveWarning);

void SaveWarning::Describe(Fields& fields) {
    fields.Required("notice", notice);
}

void SaveWarning::OnCreate() {
    notice->SetActive(Use<SaveStore>().IsInTrouble());
    Use<SaveStore>().OnTroubleEvent.Subscribe(this, [this](bool inTrouble) { notice->SetActive(inTrouble); });
}

}  // namespace duskline
