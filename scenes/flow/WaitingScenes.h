#pragma once
// The two waiting scenes between the lobby and the battles, laid out for a portrait phone screen of
// 1080x1920 and kept whole in a landscape window like the lobby:
//  - "Preloader": the loading screen (the background, the crossed-swords emblem, a turning ring of lights and
//    the localised "Loading"), whose behaviour loads the stored target after its wait;
//  - "FindingOpponent": the search for an opponent (the title, a ring of players turning round the emblem,
//    the elapsed time, the cancel button and the no-connection dialog), searching for 2 to 5 seconds.
namespace scenes {

class WaitingScenes {
public:
    WaitingScenes() = delete;
    // Registers both scenes.
    static void Register();
};

}  // namespace scenes
