#pragma once
// The cross-promotion overlay's template (app::OwnMediations::OwnMediationCore makes it on first use): a
// camera and a canvas of its own above every scene's, and two views of a promoted app over a shade that takes
// every press, a landscape one (the picture at the left, the app's details at the right) and a portrait one
// (the picture on top, the details below). Each shows the large picture, the app's icon, title, stars and
// rating, the description, the pulsing Play button, and the close button at the upper right under its
// 5-second countdown. The promotion table holds our two other apps, with their texts in the language
// shown when the overlay is made.
namespace scenes {

class CustomMediationsTemplate {
public:
    CustomMediationsTemplate() = delete;
    // Registers the template (again: the same builder).
    static void Register();
};

}  // namespace scenes
