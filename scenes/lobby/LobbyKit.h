#pragma once
// The drawing kit of the lobby's builders: the house palette, rounded panels made of layered rectangles,
// icons, labels filled from the text table, and the game's buttons (a face of a colour with an icon or a
// localised caption, grey while DeActive). Every helper creates objects under the given parent and returns
// the part a builder wires next.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"

namespace scenes::lobbykit {

// The palette: a moonlit night, gold trim.
inline constexpr engine::Color INK{0.04f, 0.05f, 0.09f, 1};
inline constexpr engine::Color BAR{0.08f, 0.1f, 0.18f, 1};
inline constexpr engine::Color BAR_RIM{0.27f, 0.32f, 0.52f, 1};
inline constexpr engine::Color PANEL{0.12f, 0.14f, 0.25f, 1};
inline constexpr engine::Color PANEL_RIM{0.36f, 0.41f, 0.66f, 1};
inline constexpr engine::Color WELL{0.07f, 0.08f, 0.15f, 1};  // a recess inside a panel (bars, fields)
inline constexpr engine::Color GOLD{0.99f, 0.8f, 0.32f, 1};
inline constexpr engine::Color GOLD_DARK{0.62f, 0.42f, 0.1f, 1};
inline constexpr engine::Color IVORY{0.96f, 0.93f, 0.85f, 1};
inline constexpr engine::Color MUTED{0.66f, 0.7f, 0.84f, 1};
inline constexpr engine::Color GREEN{0.24f, 0.66f, 0.3f, 1};
inline constexpr engine::Color BLUE{0.22f, 0.46f, 0.88f, 1};
inline constexpr engine::Color PURPLE{0.52f, 0.3f, 0.84f, 1};
inline constexpr engine::Color RED{0.8f, 0.24f, 0.26f, 1};
inline constexpr engine::Color GREY{0.36f, 0.38f, 0.46f, 1};
inline constexpr engine::Color SHADE{0.01f, 0.02f, 0.05f, 0.72f};

// Type sizes in reference units (1080 x 1920), large enough to read on a phone.
inline constexpr int TITLE = 58;
inline constexpr int HEADING = 46;
inline constexpr int BODY = 38;
inline constexpr int SMALL = 32;

engine::RectTransform* RT(engine::GameObject* go);

// An empty UI object pinned at `anchor` of its parent (the pivot there too), offset and sized.
engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);
// An empty UI object filling its parent, inset by `inset` on every side.
engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent, float inset = 0);
// A flat rectangle filling its parent (inset), that never takes the pointer.
engine::Image* Fill(const std::string& name, engine::GameObject* parent, engine::Color color, float inset = 0);
// A flat rectangle pinned like Node.
engine::Image* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                   engine::Vector2 size, engine::Color color);
// A rounded shape of one opaque colour filling its parent (inset): three layered rectangles that step the
// corners by `radius`.
engine::GameObject* Rounded(const std::string& name, engine::GameObject* parent, engine::Color color, float radius,
                            float inset = 0);
// The house panel on an object of its own: a rim of `rim` around a rounded face of `face`, with a soft
// shadow below. The object itself takes the pointer (a dialog body is not clicked through).
engine::GameObject* Plate(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size, engine::Color face = PANEL,
                          engine::Color rim = PANEL_RIM, float radius = 22);
// The same look drawn on an existing object (which keeps its size).
void Dress(engine::GameObject* go, engine::Color face = PANEL, engine::Color rim = PANEL_RIM, float radius = 22);
// A plate with a title band across its top: an icon (none for an empty path) and the key's text in gold.
engine::GameObject* TitledPlate(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, const std::string& titleKey,
                                const std::string& icon = {});
inline constexpr float TITLE_BAND = 100;
// A picture of the asset folder, kept at its proportions inside the rectangle.
engine::Image* Icon(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, const std::string& sprite);
// The house text on an object: bold, wrapped, with a dark outline.
engine::Text* Styled(engine::GameObject* go, int fontSize, engine::Color color = IVORY,
                     engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A bold text filling its parent (inset), wrapped, with a dark outline.
engine::Text* Label(engine::GameObject* parent, int fontSize, engine::Color color = IVORY,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, float inset = 0);
// A label on an object of its own, pinned like Node.
engine::Text* LabelAt(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                      engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color = IVORY,
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// Makes a text show the key's text in the current language, again at every change of language.
engine::Text* Localize(engine::Text* text, const std::string& key);
// A framework panel on the object, hidden or shown as it starts.
framework::Panel* PanelOf(engine::GameObject* go, bool shown);

// A game button of a colour: a rounded dark rim, the face (coloured by the button's state: grey while
// DeActive), a light upper half, and the wrapped toolkit button. Caption and icon are the caller's.
framework::CustomButton* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                    engine::Color deActive = GREY);
// A button with a localised caption.
framework::CustomButton* TextButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                    const std::string& key, int fontSize = BODY);
// An attention marker (the Marker icon) at the button's upper right corner, hidden, set as its marker.
void AddMarker(framework::CustomButton* button, float size);
// A round-cornered square button that shows only a picture.
framework::CustomButton* IconButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, float size, engine::Color color,
                                    const std::string& sprite);

// A gentle, looping swell of an object's scale while the animator's bool `parameter` is on (a button that
// asks to be pressed).
std::shared_ptr<engine::AnimatorController> PulseController(const std::string& parameter);

}  // namespace scenes::lobbykit
