#pragma once
// The lobby scene "Lobby", laid out for a portrait phone screen of 1080x1920 and kept whole in a landscape
// window (the portrait column in the middle, the background filling the sides): the background, the top
// bar, the Battle page with the big battle button and the chest slots, the bottom bar of five icon tabs,
// the strips of the sub-tabs, the pages of every tab, the dialogs, the level-up window and the no-tap panel.
namespace scenes {

class LobbyScene {
public:
    static constexpr const char* SCENE = "Lobby";

    LobbyScene() = delete;
    // Registers the scene and the templates it uses.
    static void Register();
};

}  // namespace scenes
