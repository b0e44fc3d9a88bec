#pragma once
// The rate-the-game message over the lobby (the template app::AppRatingMessage shows): a modal in the
// lobby's look on a canvas of its own above the lobby's, over a shade that takes every press: the star
// over a band at the top of a gold-rimmed plate, the title, five stars, the text that asks the player to
// rate the game, and the OK button, which closes it. Laid out for a portrait phone screen (1080 x 1920)
// and kept whole in any window as the lobby is.
namespace scenes {

class AppRatingMessageTemplate {
public:
    AppRatingMessageTemplate() = delete;
    // Registers the template (again: the same builder).
    static void Register();
};

}  // namespace scenes
