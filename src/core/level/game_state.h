/*
 * Lists the states of a level, which counts as running only in GameStart.
 */
#pragma once

namespace duskline {

enum class GameState { GameStart, GamePaused, GameComplete, GameFail };

}  // namespace duskline
