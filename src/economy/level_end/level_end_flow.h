#pragma once

#include "engine/engine.h"

namespace duskline {

// What the screens at the end of a level share.

/// Whether the lobby has opened; until then one level follows another.
bool IsLobbyOpen();
/// Loads the campaign's current level: the next after a win, the same after a defeat.
void LoadNextLevelWithoutLoadingLobby();
/// Leaves a won level for the lobby, with an interstitial on the way if one is due.
void ReturnToLobbyAfterWin();

/// The stars that a win adds on the leaderboard.
int DrawLeaderboardStars(bool wasMultiplierUsed, int levelsPlayed);

/// Pops a piece of a screen in from nothing.
Tween AnimatePanel(Movable panel);
/// Puts it back to nothing, at once.
void CollapsePanel(Movable panel);

}  // namespace duskline
