// The lobby's dialogs other than the card screens': each a BaseModal over a shade that spans the window, its
// body a titled plate in the middle of the column with a close button.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "lobby/modals/LevelUpModal.h"
#include "lobby/modals/SettingsModal.h"
#include "lobby/profile/EditIcoModal.h"
#include "lobby/profile/EditNameModal.h"
#include "lobby/profile/PlayerEditModal.h"
#include "lobby/profile/PlayerStatisticsModal.h"
#include "lobby/shop/FormOfConfirmPurchaseModal.h"
#include "lobby/shop/NotEnoughCardsModal.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "lobby/shop/OfferInfoModal.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

// A std::string and not a bare literal, so that ICONS + "Level" concatenates. It ends in a slash,
// and callers append only the sprite's short name.
const std::string ICONS = "Sprites/Icons/Lobby/";

// Sets a caption top units below the body's upper edge. LabelAt gives it no width; the anchors are
// then spread across the body and the size delta of -80 leaves 40 free on each side, so in a 900
// wide dialog the text is 820 wide. No localizer is attached, since each modal receives the
// caption to write itself.
Text* Caption(GameObject* body, float top, float height, int fontSize = BODY) {
    auto* text = LabelAt("Caption", body, {0.5f, 1}, {0, -top}, {0, height}, fontSize, IVORY);
    RT(text->gameObject())->SetAnchors({0, 1}, {1, 1});
    RT(text->gameObject())->SetSizeDelta({-80, height});
    return text;
}

// ---- settings

Slider* VolumeSlider(GameObject* row) {
    // Children draw in the order they are made: rim, well, gold fill, then the handle on top. Fill
    // sits inside FillArea, so the area's inset of 8 keeps the gold off the rim at both ends.
    auto* go = Node("Slider", row, {0, 0}, {150, 20}, {680, 46});
    Rounded("Rim", go, BAR_RIM, 18);
    Rounded("Well", go, INK, 16, 3);
    auto* area = Stretch("FillArea", go, 8);
    auto* fill = Stretch("Fill", area);
    Rounded("Gold", fill, GOLD, 10);
    auto* handle = Node("Handle", go, {0, 0.5f}, {0, 0}, {60, 28});
    // Anchored to the full height of the track, the handle's size of 28 is added to that height:
    // 46 + 28 = 74, so it stands out above and below the bar.
    RT(handle)->SetAnchors({0, 0}, {0, 1});
    RT(handle)->SetPivot({0.5f, 0.5f});
    auto* knob = handle->AddComponent<Image>();
    knob->SetColor(IVORY);
    Fill("Core", handle, GOLD_DARK, 12);
    // The rounded parts ignore the pointer, so this clear image is what lets a press land anywhere
    // on the track.
    auto* hit = go->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* slider = go->AddComponent<Slider>();
    slider->SetRange(0, 1);
    slider->SetFillRect(RT(fill));
    slider->SetHandleRect(RT(handle));
    slider->SetTargetGraphic(knob);
    return slider;
}

// The key is used twice, as the node's name and as the localization key of the caption. Callers
// space the rows 200 apart; at a height of 170 that leaves 30 between them. The frame takes the
// left 124 units, which is why the caption and the control each caller adds start at 150.
GameObject* SettingsRow(GameObject* body, float y, const std::string& icon, const std::string& key) {
    auto* row = Node(key, body, {0.5f, 1}, {0, y}, {860, 170});
    auto* ico = Plate("IcoFrame", row, {0, 0.5f}, {0, 0}, {124, 124}, WELL, BAR_RIM, 22);
    Icon("Ico", ico, {0.5f, 0.5f}, {0, 0}, {92, 92}, ICONS + icon);
    Localize(LabelAt("Caption", row, {0, 1}, {150, -6}, {680, 64}, BODY, IVORY, TextAnchor::MiddleLeft), key);
    return row;
}

// Builds three rows, passes each control to the modal, and only then hides the modal and registers
// it with the UI. Slider ranges are fixed at 0 to 1 in VolumeSlider, so the modal deals in
// fractions for both volumes.
void Settings(GameObject* layer, lobby::LobbyUI& ui) {
    auto d = MakeDialog<lobby::SettingsModal>("SettingsModal", layer, {920, 780}, "SETTINGS", "Settings");
    d.modal->SetMusicsSlider(VolumeSlider(SettingsRow(d.body, -130, "Music", "MUSIC")));
    d.modal->SetSFXsSlider(VolumeSlider(SettingsRow(d.body, -330, "Sfx", "EFFECTS")));

    // The language list: a light field with the flag and the language's own name (its open list is drawn
    // by the toolkit in the field's text colour on light rows).
    auto* row = SettingsRow(d.body, -530, "Language", "LANGUAGE");
    auto* field = Node("Languages", row, {0, 0}, {150, -4}, {680, 96});
    Rounded("Rim", field, GOLD_DARK, 22);
    Rounded("Field", field, IVORY, 20, 4);
    // Takes the press for the whole field, as the rounded layers beneath the flag and name let it
    // through.
    field->AddComponent<Image>()->SetColor(Color::Clear());
    auto* flag = Box("Flag", field, {0, 0.5f}, {20, 0}, {92, 62}, Color::White());
    flag->SetPreserveAspect(true);
    auto* name = LabelAt("Caption", field, {0, 0.5f}, {132, 0}, {470, 80}, BODY, INK, TextAnchor::MiddleLeft);
    // The dark outline that LabelAt gives every text would blur dark ink on the light field.
    name->ClearOutline();
    auto* arrow = Box("Arrow", field, {1, 0.5f}, {-34, 6}, {28, 28}, INK);
    // A square turned by 45 degrees becomes a diamond, about 40 across for a side of 28.
    RT(arrow->gameObject())->SetLocalRotation(45);
    auto* dropdown = field->AddComponent<Dropdown>();
    // The caption text and image show the current choice. No options are added here; the modal
    // gets the dropdown without them.
    dropdown->SetCaptionText(name);
    dropdown->SetCaptionImage(flag);
    dropdown->SetItemHeight(84);
    d.modal->SetLanguagesDropdown(dropdown);
    d.modal->Hide();
    ui.SetSettingsModal(d.modal);
}

// ---- the level-up window

void LevelUp(GameObject* layer, lobby::LobbyUI& ui) {
    // Put together by hand instead of through MakeDialog, because the heading is a text the modal
    // fills in and not a localized title in a band. The shade is made before the body so that it
    // lies behind it.
    auto* root = Stretch("LevelUpModal", layer);
    auto* shadeGo = Stretch("Shade", root);
    shadeGo->AddComponent<Image>()->SetColor(SHADE);
    auto* shade = shadeGo->AddComponent<Button>();
    auto* body = Plate("Body", root, {0.5f, 0.5f}, {0, 0}, {960, 1060}, PANEL, GOLD, 30);
    // The star half out of the body's top edge, over a band of gold.
    auto* band = Node("Band", body, {0.5f, 1}, {0, -14}, {932, 300});
    Rounded("Gold", band, {0.3f, 0.26f, 0.42f, 1}, 22);
    // Raised by 80 from the top edge, so 80 of its 170 units stand above the body and 90 lie
    // within it.
    Icon("Ico", body, {0.5f, 1}, {0, 80}, {170, 170}, ICONS + "Level");
    // Has no localizer, which would compete with the modal for the same text.
    auto* title = LabelAt("Title", body, {0.5f, 1}, {0, -60}, {880, 250}, 72, GOLD);
    title->SetLineSpacing(1.1f);
    Localize(LabelAt("NewCards", body, {0.5f, 1}, {0, -340}, {880, 60}, BODY, MUTED), "NEW CARDS");
    auto* grid = Node("Cards", body, {0.5f, 1}, {0, -410}, {900, 330});
    auto* layout = grid->AddComponent<HorizontalLayoutGroup>();
    // Negative spacing makes neighbouring cards overlap by 60, so n cards of width w take n * w -
    // (n - 1) * 60 of the 900 available.
    layout->SetSpacing(-60);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* continueButton = TextButton("Continue", body, {0.5f, 0}, {0, 50}, {500, 140}, GREEN, "CONTINUE", HEADING);
    auto* back = IconButton("Back", body, {1, 1}, {-14, -14}, 86, RED, ICONS + "Close");
    auto* modal = root->AddComponent<lobby::LevelUpModal>();
    modal->SetShadeButton(shade);
    modal->SetBackButton(back);
    modal->SetLevelUpText(title);
    modal->SetGridCards(grid->transform());
    modal->SetContinueButton(continueButton);
    modal->Hide();
    ui.SetLevelUpModal(modal);
}

// ---- shop

// A row of offer widgets (up to three) under the caption.
Transform* OffersRow(GameObject* body, float top) {
    // Two gaps of 11 leave 978 of the 1000 units, so three widgets fit while each is at most 326
    // wide. The row starts empty; the returned transform goes to the modal's Offers().
    auto* row = Node("Offers", body, {0.5f, 1}, {0, -top}, {1000, 340});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(11);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    return row->transform();
}

// Every dialog here goes through the same steps: make the frame, hand its parts to the modal, hide
// it, register it with the UI. Keep Hide in any dialog added, or it is left as MakeDialog made it.
void ShopDialogs(GameObject* layer, lobby::LobbyUI& ui) {
    auto offer = MakeDialog<lobby::OfferInfoModal>("OfferInfoModal", layer, {900, 720}, "OFFER", "TabShop");
    // The holder covers 130 to 470 from the top, and the caption below starts at 490 and ends at
    // 670 in a body of 720. Growing one means moving the other.
    auto* place = Node("Offer", offer.body, {0.5f, 1}, {0, -130}, {340, 340});
    offer.modal->SetOfferPlaceHolder(place->transform());
    offer.modal->SetTemplates(OFFER, OFFER);
    offer.modal->SetCaption(Caption(offer.body, 490, 180));
    offer.modal->Hide();
    ui.SetOfferInfoModal(offer.modal);

    auto resources = MakeDialog<lobby::NotEnoughResourcesModal>("NotEnoughResourcesModal", layer, {1040, 720},
                                                                "NOT ENOUGH RESOURCES", "Plus");
    // The caption ends at 320 and the offers start at 330; the cards dialog below uses the same
    // split.
    resources.modal->SetCaption(Caption(resources.body, 120, 200));
    resources.modal->Offers().Configure(OffersRow(resources.body, 330), OFFER);
    resources.modal->Hide();
    ui.SetNotEnoughResourcesModal(resources.modal);

    auto cards = MakeDialog<lobby::NotEnoughCardsModal>("NotEnoughCardsModal", layer, {1040, 720}, "NOT ENOUGH CARDS",
                                                        "TabCards");
    cards.modal->SetCaption(Caption(cards.body, 120, 200));
    cards.modal->Offers().Configure(OffersRow(cards.body, 330), OFFER);
    cards.modal->Hide();
    ui.SetNotEnoughCardsModal(cards.modal);

    auto confirm = MakeDialog<lobby::FormOfConfirmPurchaseModal>("FormOfConfirmPurchaseModal", layer, {880, 620},
                                                                 "CONFIRM PURCHASE", "TabShop");
    confirm.modal->SetCaption(Caption(confirm.body, 130, 260));
    // Centres at -170 and 170 with widths of 300 leave a gap of 40 between the two buttons.
    auto* yes = TextButton("Confirm", confirm.body, {0.5f, 0}, {-170, 50}, {300, 130}, GREEN, "OK", HEADING);
    auto* no = IconButton("Cancel", confirm.body, {0.5f, 0}, {170, 50}, 130, RED, ICONS + "Close");
    // IconButton only makes squares, so it is built at 130 and widened here to match the confirm
    // button. The layers are stretched to the button and follow, while the icon keeps the size
    // worked out from 130. The corner radius also still fits, since it depends on the shorter
    // side.
    RT(no->gameObject())->SetSizeDelta({300, 130});
    confirm.modal->SetButtons(yes, no);
    confirm.modal->Hide();
    ui.SetFormOfConfirmPurchaseModal(confirm.modal);
}

// ---- profile

framework::CustomButton* ProfileButton(GameObject* body, float y, const std::string& key, const std::string& icon,
                                       Color color) {
    // The key names the node and also localizes the text. The label is looked up by the name
    // "Text" that Label gives it, so a rename there breaks this lookup. Its left inset becomes 110
    // because the icon reaches from 22 to 102.
    auto* button = TextButton(key, body, {0.5f, 0}, {0, y}, {640, 124}, color, key, BODY);
    Icon("Ico", button->gameObject(), {0, 0.5f}, {22, 2}, {80, 80}, ICONS + icon);
    RT(button->transform()->Find("Text")->gameObject())->Stretch(110, 8, 16, 8);
    return button;
}

void Profile(GameObject* layer, lobby::LobbyUI& ui) {
    auto edit = MakeDialog<lobby::PlayerEditModal>("PlayerEditModal", layer, {900, 1000}, "PROFILE", "Profile");
    Icon("Avatar", edit.body, {0.5f, 1}, {0, -130}, {170, 170}, ICONS + "Profile");
    edit.modal->SetCaption(Caption(edit.body, 320, 180));
    // A step of 150 with a height of 124 leaves 26 between buttons. C++ does not fix the order in
    // which arguments are evaluated, so the sibling order of the three may differ between
    // compilers; they don't overlap, so the picture is the same.
    edit.modal->SetButtons(ProfileButton(edit.body, 350, "EDIT ICON", "Profile", BLUE),
                           ProfileButton(edit.body, 200, "EDIT NAME", "Settings", BLUE),
                           ProfileButton(edit.body, 50, "STATISTICS", "Statistics", PURPLE));
    edit.modal->Hide();
    ui.SetPlayerEditModal(edit.modal);

    auto name = MakeDialog<lobby::EditNameModal>("EditNameModal", layer, {880, 720}, "EDIT NAME", "Profile");
    name.modal->SetCaption(Caption(name.body, 120, 170, SMALL));
    auto* field = Node("Input", name.body, {0.5f, 1}, {0, -310}, {700, 110});
    Rounded("Rim", field, GOLD_DARK, 22);
    Rounded("Field", field, IVORY, 20, 4);
    field->AddComponent<Image>()->SetColor(Color::Clear());
    // Shows what the player types, so it gets no localizer, and its outline is cleared to keep
    // dark ink crisp on the light field.
    auto* typed = LabelAt("Text", field, {0.5f, 0.5f}, {0, 0}, {640, 90}, HEADING, INK, TextAnchor::MiddleLeft);
    typed->ClearOutline();
    auto* input = field->AddComponent<InputField>();
    input->SetTextComponent(typed);
    input->SetCharacterLimit(40);
    name.modal->SetInputField(input);
    // The field ends 350 right of the centre; the marker, 80 wide around 390, covers 350 to 430
    // and so stays inside the body's edge at 440. It starts hidden.
    auto* warning = Node("Warning", name.body, {0.5f, 1}, {390, -320}, {80, 80});
    Icon("Ico", warning, {0.5f, 0.5f}, {0, 0}, {72, 72}, ICONS + "Marker");
    name.modal->SetWarning(PanelOf(warning, false));
    name.modal->SetButtonSave(TextButton("Save", name.body, {0.5f, 0}, {0, 50}, {420, 130}, GREEN, "OK", HEADING));
    name.modal->Hide();
    ui.SetEditNameModal(name.modal);

    auto ico = MakeDialog<lobby::EditIcoModal>("EditIcoModal", layer, {880, 640}, "EDIT ICON", "Profile");
    // Text is the only content: it runs from 140 to 560 in a body of 640, and the statistics
    // dialog uses the same measures.
    ico.modal->SetCaption(Caption(ico.body, 140, 420));
    ico.modal->Hide();
    ui.SetEditIcoModal(ico.modal);

    auto stats = MakeDialog<lobby::PlayerStatisticsModal>("PlayerStatisticsModal", layer, {880, 640}, "STATISTICS",
                                                          "Statistics");
    stats.modal->SetCaption(Caption(stats.body, 140, 420));
    stats.modal->Hide();
    ui.SetPlayerStatisticsModal(stats.modal);
}

}  // namespace

// Makes the common part of a dialog and returns its pieces without giving the buttons any action.
// The shade comes first so that the body covers it, and the close button comes last so that it
// lies over the title band.
DialogFrame MakeDialogFrame(const std::string& name, GameObject* layer, Vector2 size, const std::string& titleKey,
                            const std::string& icon) {
    DialogFrame frame;
    frame.root = Stretch(name, layer);
    auto* shadeGo = Stretch("Shade", frame.root);
    shadeGo->AddComponent<Image>()->SetColor(SHADE);
    frame.shade = shadeGo->AddComponent<Button>();
    // An empty icon stays empty and gives a centred title, a name with a slash is taken as a full
    // path, and a short name gets the lobby folder: "Plus" becomes "Sprites/Icons/Lobby/Plus".
    const std::string sprite = icon.empty() || icon.find('/') != std::string::npos ? icon : ICONS + icon;
    frame.body = TitledPlate("Body", frame.root, {0.5f, 0.5f}, {0, 0}, size, titleKey, sprite);
    frame.back = IconButton("Back", frame.body, {1, 1}, {-14, -14}, 86, RED, ICONS + "Close");
    return frame;
}

// The order of the calls is also the order of the dialogs within the layer, so the level-up window
// is created as the last sibling.
void BuildDialogs(GameObject* layer, lobby::LobbyUI& ui) {
    BuildCardDialogs(layer, ui);
    BuildUnlockBox(layer, ui);
    ShopDialogs(layer, ui);
    Profile(layer, ui);
    Settings(layer, ui);
    LevelUp(layer, ui);
}

}  // namespace scenes::lobbyscene
