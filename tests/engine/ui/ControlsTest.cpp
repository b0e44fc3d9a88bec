/*
 * Drives a slider, a toggle, an input field and a dropdown with touches, typed text, keys and
 * plain setters, then compares their values, their visible parts and the events they raised. The
 * tests build the control on an image that the pointer can hit and gather its events in local
 * variables, so a missing or repeated event shows up as well as a wrong one. Input queued directly
 * takes effect when a frame runs, so a frame comes before the check.
 */
#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace uitest;

using Controls = UiFixture;

TEST_F(Controls, SliderRaisesValueChangedAlsoWhenCodeSetsTheValue) {
    auto* canvas = MakeCanvas("Canvas");
    auto* slider = MakeImage("Slider", canvas, {0, 0}, {1000, 50})->gameObject()->AddComponent<Slider>();
    auto* fill = MakeRect("Fill", slider->gameObject(), {0, 0}, {0, 0});
    slider->SetFillRect(RT(fill));
    slider->SetRange(0, 10);
    std::vector<float> seen;
    slider->Own(slider->OnValueChanged() += [&](float v) { seen.push_back(v); });
    slider->SetValue(4);
    slider->SetValue(4);   // unchanged: no event
    slider->SetValue(25);  // clamped to 10
    // Leaves no entry in the list, yet the fill follows the value: 2 in the range 0 to 10 puts its
    // right anchor at 0.2.
    slider->SetValueWithoutNotify(2);
    slider->SetWholeNumbers(true);  // 2 stays 2
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(RT(fill)->anchorMax().x, 0.2f);
    // A press at three quarters of its width sets 7.5, rounded to 8.
    Press({40 + 750, 960});
    Release({40 + 750, 960});
    // The slider is 1000 wide and centred on x 540, so it starts at 40. A press at 790 is 0.75 of
    // the way along, which is 7.5 in the range 0 to 10, and whole numbers make that 8.
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_EQ(seen.back(), 8);
}

TEST_F(Controls, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto* canvas = MakeCanvas("Canvas");
    auto* toggle = MakeImage("Toggle", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Toggle>();
    auto* check = MakeImage("Checkmark", toggle->gameObject(), {0, 0}, {50, 50});
    // The checkmark covers the centre of the toggle, where the tap lands. Taken out of hit
    // testing, it leaves the tap to the toggle's own image.
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> seen;
    toggle->Own(toggle->OnValueChanged() += [&](bool on) { seen.push_back(on); });
    // The toggle starts off, and the checkmark is hidden before any click has happened.
    EXPECT_FALSE(check->enabled());
    Tap({540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // Setting the state from code raises the event too, which is where the false in the expected
    // list comes from.
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimit) {
    auto* canvas = MakeCanvas("Canvas");
    auto* field = MakeImage("Name", canvas, {0, 300}, {600, 100})->gameObject()->AddComponent<InputField>();
    auto* label = MakeRect("Text", field->gameObject(), {0, 0}, {600, 100})->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(6);
    std::vector<std::string> ended;
    field->Own(field->OnEndEdit() += [&](const std::string& t) { ended.push_back(t); });

    Input::QueueText("ignored");  // not focused yet
    world.RunFrame();
    EXPECT_EQ(field->text(), "");
    Tap({540, 1260});
    EXPECT_TRUE(field->isFocused());
    // Each Cyrillic letter takes two bytes in UTF-8, so the six characters that are kept fill nine
    // bytes: the limit counts characters, not bytes.
    Input::QueueText("Щит\nof oak");
    world.RunFrame();
    EXPECT_EQ(field->text(), "Щитof ") << "line breaks dropped, six characters kept";
    EXPECT_EQ(label->text(), field->text());
    // One key press, down and up, removes one character, here the trailing space.
    Input::QueueKey(KeyCode::Backspace, true);
    Input::QueueKey(KeyCode::Backspace, false);
    world.RunFrames(2);
    EXPECT_EQ(field->text(), "Щитof");
    // Return ends the edit: the field loses focus and reports its final text once.
    Input::QueueKey(KeyCode::Return, true);
    world.RunFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Щитof"});
    // Code that sets a longer text is held to the limit too.
    field->SetText("abcdefghij");
    EXPECT_EQ(field->text(), "abcdef");
    // What is typed is shown as typed: a tag in it is no markup.
    field->SetCharacterLimit(0);
    // A limit of 0 means no limit, so all eleven characters stay where the text above was cut to
    // six.
    field->SetText("<b>Bold</b>");
    EXPECT_FALSE(label->supportRichText());
    EXPECT_EQ(label->plainText(), "<b>Bold</b>");
}

TEST_F(Controls, PressingElsewhereEndsTheEdit) {
    auto* canvas = MakeCanvas("Canvas");
    auto* field = MakeImage("Name", canvas, {0, 300}, {600, 100})->gameObject()->AddComponent<InputField>();
    int ended = 0;
    field->Own(field->OnEndEdit() += [&](const std::string&) { ++ended; });
    Tap({540, 1260});
    // The field spans 1210 to 1310 in y, so this tap misses it and takes the focus away.
    Tap({540, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, 1);
}

TEST_F(Controls, DropdownOpensAListAndTakesTheChosenItem) {
    auto* canvas = MakeCanvas("Canvas");
    auto* dd = MakeImage("Language", canvas, {0, 500}, {400, 80})->gameObject()->AddComponent<Dropdown>();
    auto* caption = MakeRect("Label", dd->gameObject(), {0, 0}, {400, 80})->AddComponent<Text>();
    dd->SetCaptionText(caption);
    dd->AddOptions({"English", "Українська", "हिन्दी"});
    std::vector<int> seen;
    dd->Own(dd->OnValueChanged() += [&](int v) { seen.push_back(v); });
    // Adding options shows the first one in the caption but raises no event, as the list checked
    // below holds nothing but the later choice.
    EXPECT_EQ(caption->text(), "English");

    Tap({540, 1460});
    ASSERT_TRUE(dd->isExpanded());
    // The item is looked up by its generated name, made of the index and the option text, so a
    // change to that naming breaks this lookup.
    auto* item = dd->gameObject()->FindChild("Dropdown List/Item 2: हिन्दी");
    ASSERT_TRUE(item);
    // The position is read from the item itself, so the test does not depend on where the list is
    // laid out.
    Tap(CenterOf(item));
    world.RunFrame();
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text(), "हिन्दी");
    EXPECT_EQ(seen, std::vector<int>{2});

    // A click on the blocker closes the list without a change.
    Tap({540, 1460});
    ASSERT_TRUE(dd->isExpanded());
    Tap({100, 100});
    world.RunFrame();
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(seen, std::vector<int>{2});
    // Left open when the world goes: the list and its blocker go with it.
    Tap({540, 1460});
    EXPECT_TRUE(dd->isExpanded());
}
