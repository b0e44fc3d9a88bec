/*
 * Builds one canvas in code, with sample controls and fixed data, and keeps parts of it moving.
 * Register hands Build to the World under SCENE, and loading the scene by that name then creates
 * the objects. Box and Label make most of them: a box is a coloured rectangle placed from its
 * parent's top centre, and a label is a text stretched over its box. Once built, the scene changes
 * through the controls, the click handler and DemoAnimator, which runs every frame.
 */
#include "tests/engine/ui/ToolkitDemo.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
using namespace engine;

namespace {
// The cast is unchecked, so the object must have been created with a RectTransform, as
// CreateWith<RectTransform> does.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Positions count from the parent's top centre, so y is negative going down: the title at -60 with
// height 140 ends at -200, 20 units above the languages panel at -220.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color color) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place({0.5f, 1}, pos, size);
    go->AddComponent<Image>()->SetColor(color);
    return go;
}

// The text gets no size of its own: it stretches with the parent, so the box decides how much room
// there is.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size,
            TextAnchor align = TextAnchor::MiddleCenter) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Stretch(12, 0, 12, 0);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(align);
    return t;
}

// Spins the badge, runs the radial timer and shows the counters.
class DemoAnimator : public Behaviour {
public:
    // Update tests each reference on its own, so when one target is not there the other still
    // moves.
    Ref<Image> timer;
    Ref<RectTransform> badge;
    void Update() override {
        // One sweep takes four seconds and then starts again from empty: at 5 seconds, 5 / 4 =
        // 1.25 leaves a fill of 0.25.
        if (auto* t = timer.TryGet())
            t->SetFillAmount(static_cast<float>(std::fmod(Time::time() / 4.0, 1.0)));
        // 60 degrees a second is one clockwise turn in six seconds. Scaling by the frame time
        // keeps that speed at any frame rate.
        if (auto* b = badge.TryGet()) b->SetLocalRotation(b->localRotation() - 60 * Time::deltaTime());
    }
};

void Build() {
    const Color panel{0.16f, 0.18f, 0.26f, 1}, accent{0.95f, 0.7f, 0.2f, 1};
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<GraphicRaycaster>();
    // Made first among the canvas's children, so the later ones are drawn over it.
    auto* bg = GameObject::CreateWith<RectTransform>("Background", canvas);
    RT(bg)->Stretch();
    bg->AddComponent<Image>()->SetColor({0.09f, 0.1f, 0.15f, 1});

    // Box gives every object an Image; the clear colour leaves only the label to be seen.
    auto* title = Box("Title", canvas, {0, -60}, {1000, 140}, Color::Clear());
    auto* tt = Label("Text", title, "Card Battle", 84);
    tt->SetColor(accent);
    tt->SetOutline({0.3f, 0.1f, 0, 1}, 3);
    tt->SetShadow({0, 0, 0, 0.6f}, {4, -4});

    auto* langs = Box("Languages", canvas, {0, -220}, {1000, 260}, panel);
    auto* lt = Label(
        "Text", langs,
        "<color=#9fd3ff>English</color>  Battle begins\n<color=#ffd86b>Українська</color>  Бій починається\n"
        "<color=#ff9f9f>हिन्दी</color>  युद्ध शुरू होता है",
        46);
    lt->SetLineSpacing(1.1f);

    auto* play = Box("Play", canvas, {-250, -520}, {440, 140}, {0.2f, 0.55f, 0.3f, 1});
    auto* button = play->AddComponent<Button>();
    Label("Text", play, "<b>Play</b>", 60);
    auto* clicks = Box("Clicks", canvas, {250, -520}, {440, 140}, panel);
    auto* ct = Label("Text", clicks, "Clicks: 0", 48);
    // The click handler outlives Build, so the counter is shared with it by value; a reference to
    // a local would dangle. The handler adds one before it writes, so the first click shows 1.
    auto count = std::make_shared<int>(0);
    Ref<Text> clickText(ct);
    button->Own(button->OnClick() += [count, clickText] {
        if (auto* t = clickText.TryGet())
            t->SetText("Clicks: <color=#ffcc00>" + std::to_string(++*count) + "</color>");
    });

    auto* toggleGo = Box("Sound", canvas, {-400, -710}, {90, 90}, {0.9f, 0.9f, 0.9f, 1});
    auto* toggle = toggleGo->AddComponent<Toggle>();
    // The offset centres the mark from top to bottom: (90 - 60) / 2 = 15.
    auto* check = Box("Checkmark", toggleGo, {0, -15}, {60, 60}, {0.15f, 0.6f, 0.25f, 1});
    // The mark covers the middle of the box; without this it would catch the pointer in front of
    // the object that holds the Toggle.
    check->GetComponent<Image>()->SetRaycastTarget(false);
    toggle->SetGraphic(check->GetComponent<Image>());
    toggle->SetIsOn(true);
    auto* toggleLabel = Box("SoundLabel", canvas, {-150, -710}, {360, 90}, Color::Clear());
    Label("Text", toggleLabel, "Sound", 44, TextAnchor::MiddleLeft);

    auto* sliderGo = Box("Volume", canvas, {230, -730}, {420, 40}, {0.3f, 0.3f, 0.35f, 1});
    auto* slider = sliderGo->AddComponent<Slider>();
    auto* fill = GameObject::CreateWith<RectTransform>("Fill", sliderGo);
    RT(fill)->Stretch();
    fill->AddComponent<Image>()->SetColor(accent);
    fill->GetComponent<Image>()->SetRaycastTarget(false);
    slider->SetFillRect(RT(fill));
    slider->SetValue(0.6f);

    auto* dropGo = Box("Language", canvas, {-250, -860}, {440, 100}, {0.9f, 0.9f, 0.9f, 1});
    auto* dropdown = dropGo->AddComponent<Dropdown>();
    auto* caption = Label("Label", dropGo, "", 40, TextAnchor::MiddleLeft);
    caption->SetColor(Color::Black());
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"English", "Українська", "Polski", "Deutsch", "हिन्दी"});

    auto* fieldGo = Box("Name", canvas, {250, -860}, {440, 100}, {0.95f, 0.95f, 0.95f, 1});
    auto* field = fieldGo->AddComponent<InputField>();
    auto* fieldText = Label("Text", fieldGo, "", 40, TextAnchor::MiddleLeft);
    fieldText->SetColor(Color::Black());
    // Same parent, size and alignment as the field's text, so typed text starts where the
    // placeholder stood.
    auto* placeholder = Label("Placeholder", fieldGo, "Your name", 40, TextAnchor::MiddleLeft);
    placeholder->SetColor({0.5f, 0.5f, 0.5f, 1});
    field->SetTextComponent(fieldText);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(16);

    auto* view = Box("Scroll View", canvas, {-200, -1010}, {640, 620}, panel);
    auto* scroll = view->AddComponent<ScrollRect>();
    // No separate viewport object here: the content hangs straight under the view.
    auto* content = GameObject::CreateWith<RectTransform>("Content", view);
    RT(content)->SetAnchors({0, 1}, {1, 1});
    RT(content)->SetPivot({0.5f, 1});
    RT(content)->SetSizeDelta({0, 0});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    // The 16 rows of 100, 15 gaps of 12 and the padding of 16 above and below make 1812 units in a
    // view 620 high, which leaves 1192 to scroll.
    list->SetPadding({16, 16, 16, 16});
    list->SetSpacing(12);
    list->SetChildControlWidth(true);
    list->SetChildForceExpandWidth(true);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const char* heroes[] = {"Knight", "Archer", "Mage", "Healer", "Rogue", "Paladin", "Druid", "Berserker"};
    for (int i = 0; i < 16; ++i) {
        auto* row = GameObject::CreateWith<RectTransform>("Row" + std::to_string(i), content);
        // The list takes over the width; the height of 100 is what each row adds to the content.
        RT(row)->SetSizeDelta({100, 100});
        row->AddComponent<Image>()->SetColor(i % 2 ? Color{0.24f, 0.27f, 0.38f, 1}
                                                   : Color{0.3f, 0.33f, 0.46f, 1});
        // Eight names serve 16 rows, so the index wraps: row 9 is "Archer" with lv.10. The 8 must
        // match the length of heroes, or the lookup could run past its end.
        Label("Text", row,
              std::string(heroes[i % 8]) + " <size=30><color=#aaaaaa>lv." + std::to_string(1 + i) +
                  "</color></size>",
              42, TextAnchor::MiddleLeft);
    }
    scroll->SetContent(RT(content));
    scroll->SetHorizontal(false);

    auto* timerGo = Box("Timer", canvas, {360, -1060}, {220, 220}, accent);
    auto* timer = timerGo->GetComponent<Image>();
    // DemoAnimator changes this image's fill amount, which the radial fill shows as a sweep.
    timer->SetType(Image::Type::Filled);
    timer->SetFillMethod(Image::FillMethod::Radial360);
    timer->SetFillOrigin(2);
    auto* badge = Box("Badge", canvas, {360, -1380}, {160, 160}, {0.7f, 0.3f, 0.8f, 1});
    // A child of the badge, so the star turns with it.
    Label("Text", badge, "★", 80);

    auto* hint = Box("Hint", canvas, {0, -1700}, {1000, 120}, Color::Clear());
    Label("Text", hint, "<size=32><color=#8890a8>Ctrl+Shift + drag: two fingers</color></size>", 32);

    auto* animator = canvas->AddComponent<DemoAnimator>();
    animator->timer = timer;
    animator->badge = RT(badge);
}
}  // namespace

// Must run before the scene is loaded by name, as ToolkitDemoTest does.
void ToolkitDemo::Register() { World::RegisterScene(SCENE, Build); }

}  // namespace engine::testing
