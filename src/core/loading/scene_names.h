#pragma once

namespace duskline {

/// The scenes that code loads by name; the level list names the rest.
struct TFKSceneLoader {
    static constexpr char CommonScene[] = "CommonScene";
    static constexpr char LobbyScene[] = "LobbyScene";
    static constexpr char GameplayUIScene[] = "GameplayUIScene";
    static constexpr char CharacterSelectionScene[] = "CharacterSelectionScene";
};

}  // namespace duskline
