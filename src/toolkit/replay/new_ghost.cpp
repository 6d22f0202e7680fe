#include "toolkit/replay/new_ghost.h"

namespace duskline {

REGISTER_COMPONENT(NewGhost);

void NewGhost::Describe(Fields& fields) {
    fields.Required("RecordedObj", RecordedObj);
    fields.Required("ghost", ghost);
    fields.Action("StartRun", this, &NewGhost::StartRun);
    fields.Action("FinishRun", this, &NewGhost::FinishRun);
    fields.Action("PlayRecord", this, &NewGhost::PlayRecord);
}

void NewGhost::StartRun() {
    constexpr float longestRunSeconds = 60;
    ReplaySystem.StartRun(RecordedObj, 1, longestRunSeconds);
}

void NewGhost::FinishRun() {
    ReplaySystem.FinishRun(true);
    ReplaySystem.StopReplay();
}

}  // namespace duskline
