#include "toolkit/files/save_warning.h"

#include "engine/save/save_store.h"
#include "toolkit/screen/common_msg_panel.h"

namespace duskline {

REGISTER_COMPONENT(SaveWarning);

void SaveWarning::Describe(Fields& fields) {
    fields.Required("notice", notice);
    fields.Required("message", message);
    fields.Required("restoredTitle", restoredTitle);
    fields.Required("restoredText", restoredText);
    fields.Required("lostTitle", lostTitle);
    fields.Required("lostText", lostText);
    fields.Required("buttonText", buttonText);
}

void SaveWarning::OnCreate() {
    SaveStore& store = Use<SaveStore>();
    notice->SetActive(store.IsInTrouble());
    store.OnTroubleEvent.Subscribe(this, [this](bool inTrouble) { notice->SetActive(inTrouble); });
    store.OnRecoveryEvent.Subscribe(this, &SaveWarning::Tell);
    if (store.Recovery() != SaveRecovery::None) Tell(store.Recovery());
}

void SaveWarning::Tell(SaveRecovery recovery) {
    if (std::exchange(told, true)) return;
    const bool restored = recovery == SaveRecovery::Restored;
    message->Show(restored ? restoredTitle : lostTitle, restored ? restoredText : lostText, buttonText);
}

}  // namespace duskline
