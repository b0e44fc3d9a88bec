// Settings controls with their labels, and material colour fades.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/MeshColorManager.h"
#include "framework/ui/ParamSlider.h"
#include "framework/ui/ParamToggle.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {
using namespace framework;

// 0.25 and 0.75 are exact in binary, so they are true ties and go to the even digit: 0.2 and 0.8.
// A whole number drops its decimal, and -0.01 rounds to zero and loses its minus sign.
TEST(FormatParamValueTest, OneDecimalTiesToEvenShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.5f, "0.5"},  {1, "1"},       {12.34f, "12.3"}, {0.57f, "0.6"},
                          {0.25f, "0.2"}, {0.75f, "0.8"}, {-0.01f, "0"},    {-2.5f, "-2.5"}};
    for (const Case& c : cases) EXPECT_EQ(FormatParamValue(c.value), c.text) << c.value;
}

class ParamsTest : public UiKitFixture {};

// Listeners get the raw 0.57 while the label shows 0.6, so rounding touches the text alone.
TEST_F(ParamsTest, SliderReportsTheValueUnroundedAndLabelsItRounded) {
    ParamSlider* param = nullptr;
    Slider* slider = nullptr;
    Text* label = nullptr;
    {
        World::BuildScope scope;
        auto* go = MakeRect("Volume", MakeCanvas(), {}, {400, 40});
        slider = go->AddComponent<Slider>();
        label = MakeRect("Label", go)->AddComponent<Text>();
        param = go->AddComponent<ParamSlider>();
        param->SetSlider(slider);
        param->SetLabel(label);
    }
    std::vector<float> heard;
    param->Own(param->OnChengeValEvent().Subscribe([&](float v) { heard.push_back(v); }));
    param->SetCurVal(0.57f);
    EXPECT_EQ(heard, std::vector<float>{0.57f});
    EXPECT_EQ(label->text(), "0.6");
    // Moved on the slider itself, not through the param, and the label still follows.
    slider->SetValue(1);
    EXPECT_EQ(label->text(), "1");
}

TEST_F(ParamsTest, ToggleReportsEveryChange) {
    ParamToggle* param = nullptr;
    Toggle* toggle = nullptr;
    {
        World::BuildScope scope;
        auto* go = MakeRect("Vibration", MakeCanvas());
        toggle = go->AddComponent<Toggle>();
        param = go->AddComponent<ParamToggle>();
        param->SetToggle(toggle);
    }
    std::vector<bool> heard;
    param->Own(param->OnChengeValEvent().Subscribe([&](bool v) { heard.push_back(v); }));
    // Each call changes the value, so each is reported once, in order.
    param->SetCurVal(true);
    param->SetCurVal(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Three renderers start from one material. The first two ask for a copy, so a fade on one shows
// neither on the other nor on the shared material; the third keeps the shared one and writes into
// it.
TEST_F(ParamsTest, RenderersSharingAMaterialFadeIndependently) {
    auto shared = std::make_shared<Material>();
    shared->SetColor(MeshColorManager::MAIN_COLOR, {0, 0, 0, 1});
    std::vector<MeshColorManager*> managers;
    for (bool own : {true, true, false}) {
        World::BuildScope scope;
        auto* img = MakeRect("Mesh", MakeCanvas())->AddComponent<Image>();
        img->SetMaterial(shared);
        auto* m = img->gameObject()->AddComponent<MeshColorManager>();
        m->Configure(img, 0, own);
        managers.push_back(m);
    }
    world.RunFrame();
    // Two steps of 0.1 s: the call makes the first and the next frame the second, so two frames
    // are enough.
    managers[0]->ChangeColorTo({1, 1, 1, 1}, 0.2f);
    world.RunFrames(2);
    EXPECT_EQ(managers[0]->Material()->GetColor(MeshColorManager::MAIN_COLOR), Color(1, 1, 1, 1));
    EXPECT_EQ(managers[1]->Material()->GetColor(MeshColorManager::MAIN_COLOR), Color(0, 0, 0, 1));
    EXPECT_NE(managers[0]->Material(), shared);
    EXPECT_EQ(managers[2]->Material(), shared);  // no copy asked: the shared one changes
    managers[2]->SetColor({0, 1, 0, 1});
    EXPECT_EQ(shared->GetColor(MeshColorManager::MAIN_COLOR), Color(0, 1, 0, 1));

    LogCapture log;
    auto* img = MakeRect("Bad", MakeCanvas())->AddComponent<Image>();
    {
        World::BuildScope scope;
        // Index 0 was valid for an image above; 1 is out of range and gets reported in the log.
        img->gameObject()->AddComponent<MeshColorManager>()->Configure(img, 1);
    }
    // Checked after the scope closes, so that a message logged by the creation calls is caught
    // too.
    EXPECT_TRUE(log.Contains("Material index 1"));
}

}  // namespace uikit
