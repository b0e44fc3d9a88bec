// The small network tool: its shape and bias neurons, the forward pass by hand, learning by
// backpropagation against the gradient measured numerically, the weights file and its refusals, the copy
// and the genetic operations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ai/nn/NN.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/framework/CommaLocale.h"

namespace {

using ai::NN;

// Tests the network through its public neurons, its text form and its outputs. A test sets the
// shape, adds bias neurons or calls Inits to get the layers, then fills the weights by hand or
// with InitRandomValues before it sends signals, learns, saves, copies or mutates. ToText doubles
// as a snapshot: equal texts before and after mean that flags and weights did not change. The
// generator handed to each network has a fixed seed, so the random weights repeat from run to run.
std::shared_ptr<engine::RandomGenerator> Rnd(std::uint32_t seed = 5) { return std::make_shared<engine::RandomGenerator>(seed); }

// Sizes 2, [3], 1 with a bias neuron added to the input layer.
NN WithInputBias() {
    // The arguments after the generator are the learning rate, the input count, the output count
    // and the hidden layer sizes.
    NN nn(Rnd(), 0.1f, 2, 1, {3});
    nn.AddNeuronBias(0);
    return nn;
}

// Without a line break, find returns npos and substr gives the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps "\n" as one byte on each platform, so the malformed files contain exactly
    // the text of their case.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

TEST(NN, ABiasAddedToTheInputLayerStandsLastAndEveryWeightIsZeroUntilRandomValues) {
    NN nn = WithInputBias();
    const auto& layers = nn.Neurons();
    ASSERT_EQ(layers.size(), 3u);
    ASSERT_EQ(layers[0].size(), 3u);
    EXPECT_FALSE(layers[0][0].isBias);
    EXPECT_FALSE(layers[0][1].isBias);
    EXPECT_TRUE(layers[0][2].isBias);
    EXPECT_EQ(layers[0][2].output, 1.f);
    EXPECT_TRUE(layers[0][2].weights.empty());
    // The count includes the bias neuron: two inputs plus one.
    EXPECT_EQ(nn.InputsNeurons(), 3);
    ASSERT_EQ(layers[1].size(), 3u);
    // A hidden neuron has one weight for each neuron of the layer below, the bias included, hence
    // three.
    for (const auto& hidden : layers[1]) EXPECT_EQ(hidden.weights, std::vector<float>(3, 0.f));
    EXPECT_EQ(layers[2][0].weights.size(), 3u);
    for (const auto& layer : layers)
        for (const auto& neuron : layer)
            for (float w : neuron.weights) EXPECT_EQ(w, 0.f);
    nn.InitRandomValues();
    for (const auto& layer : nn.Neurons())
        for (const auto& neuron : layer)
            for (float w : neuron.weights) {
                EXPECT_NE(w, 0.f);
                EXPECT_GE(w, -1.f);
                EXPECT_LT(w, 1.f);
            }
}

TEST(NN, TheForwardPassByHandWithAHiddenBias) {
    NN nn(Rnd(), 0.1f, 2, 1, {2});
    nn.AddNeuronBias(1);
    auto& l = nn.Neurons();
    // An input neuron has a single weight of its own and passes its value through tanh like the
    // others, so the inputs do not reach the hidden layer unchanged.
    l[0][0].weights = {0.5f};
    l[0][1].weights = {-1.f};
    l[1][0].weights = {1.f, 2.f};
    l[1][1].weights = {-0.5f, 0.25f};
    // The third weight belongs to the hidden bias, whose output is a constant 1, so it adds 0.5 to
    // the sum.
    l[2][0].weights = {1.f, -1.f, 0.5f};
    const float i0 = std::tanh(0.5f * 1.f), i1 = std::tanh(-1.f * 0.5f);
    const float h0 = std::tanh(1.f * i0 + 2.f * i1), h1 = std::tanh(-0.5f * i0 + 0.25f * i1);
    // In numbers: i0 and i1 are 0.46 and -0.46, h0 and h1 are -0.43 and -0.33, so the sum is -0.43
    // + 0.33 + 0.5 = 0.40 and the output about 0.38.
    const float expected = std::tanh(h0 - h1 + 0.5f * 1.f);
    const auto& out = nn.SendSignals({1.f, 0.5f});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0], expected, 1e-6);
    EXPECT_EQ(l[1][2].output, 1.f);  // the bias neuron is not computed
}

// Half the squared error of the outputs for the inputs.
double Loss(NN& nn, const std::vector<float>& inputs, const std::vector<float>& expected) {
    const auto& out = nn.SendSignals(inputs);
    double loss = 0;
    // The half cancels the 2 of the derivative, so the slope at an output is simply output minus
    // expected, the form that fits a step of rate times gradient.
    for (std::size_t i = 0; i < out.size(); ++i) loss += 0.5 * (out[i] - expected[i]) * (out[i] - expected[i]);
    return loss;
}

TEST(NN, ALearningStepMovesEveryWeightAgainstItsGradient) {
    // Two outputs, so a hidden neuron's error is the sum of what both hand back.
    NN nn(Rnd(9), 0.05f, 2, 2, {3});
    nn.AddNeuronBias(1);
    nn.InitRandomValues();
    const std::vector<float> inputs{0.7f, -0.4f}, expected{0.3f, -0.6f};
    // The copy keeps the weights from before the step. Gradients are measured there, so the step
    // must pass errors back through the old weights, not through ones it has already changed.
    const NN before = *nn.Clone();
    nn.Backpropagation(expected, inputs);
    for (std::size_t l = 0; l < before.Neurons().size(); ++l)
        for (std::size_t n = 0; n < before.Neurons()[l].size(); ++n)
            for (std::size_t k = 0; k < before.Neurons()[l][n].weights.size(); ++k) {
                // Two new copies for each weight, so that a single weight differs from the
                // starting network.
                NN plus = *before.Clone(), minus = *before.Clone();
                const float h = 1e-3f;
                plus.Neurons()[l][n].weights[k] += h;
                minus.Neurons()[l][n].weights[k] -= h;
                // A central difference over 2h = 0.002. Float rounding of about 1e-7 in the loss
                // grows to 5e-5 in the gradient and shrinks to 2.5e-6 once multiplied by the rate,
                // well inside the 2e-5 allowed below.
                const double gradient = (Loss(plus, inputs, expected) - Loss(minus, inputs, expected)) / (2.0 * h);
                const double moved = nn.Neurons()[l][n].weights[k] - before.Neurons()[l][n].weights[k];
                EXPECT_NEAR(moved, -0.05 * gradient, 2e-5) << "layer " << l << " neuron " << n << " weight " << k;
            }
}

TEST(NN, LearningASmallFixedSetLowersTheReportedError) {
    NN nn(Rnd(3), 0.2f, 2, 1, {4});
    nn.AddNeuronBias(0);
    nn.AddNeuronBias(1);
    nn.InitRandomValues();
    // The expected sign is negative for equal inputs and positive for different ones, which no
    // single weighted sum can separate, so the hidden layer has to learn. The targets of 0.8 stay
    // within the reach of tanh.
    const std::vector<NN::DataSet> sets{{{-1, -1}, {-0.8f}}, {{-1, 1}, {0.8f}}, {{1, -1}, {0.8f}}, {{1, 1}, {-0.8f}}};
    std::vector<int> epochs;
    std::vector<float> errors;
    nn.Learn(600, sets, [&](int epoch, float error) {
        epochs.push_back(epoch);
        errors.push_back(error);
    });
    ASSERT_EQ(epochs.size(), 600u);
    EXPECT_EQ(epochs.front(), 0);
    EXPECT_EQ(epochs.back(), 599);
    EXPECT_GT(errors.front(), 0.f);
    EXPECT_LT(errors.back(), errors.front() / 4) << errors.front() << " -> " << errors.back();
    // The reported error is the mean of the squared output errors over the sets.
    double mean = 0;
    // The probe is copied before the extra epoch, so it measures the weights that this epoch
    // starts from.
    NN probe = *nn.Clone();
    for (const auto& set : sets) {
        const float e = probe.SendSignals(set.inputs)[0] - set.expected[0];
        mean += e * e;
    }
    float next = 0;
    nn.Learn(1, sets, [&](int, float error) { next = error; });
    // The weights go on changing during the extra epoch, so its reported error may differ a little
    // from the probe's; a fifth of the mean is allowed, and at least 1e-4.
    EXPECT_NEAR(next, mean / sets.size(), std::max(0.2 * mean / sets.size(), 1e-4));
}

TEST(NN, TheInputLayerOfTwoWeightsAndABiasIsSavedAsItsLine) {
    NN nn = WithInputBias();
    nn.Neurons()[0][0].weights = {0.5f};
    nn.Neurons()[0][1].weights = {-1.f};
    // The form is flag, star, weights: "#" parts neurons, "|" parts weights and a line break parts
    // layers. A bias neuron keeps its star with nothing after it.
    EXPECT_EQ(FirstLine(nn.ToText()), "False*0.5#False*-1#True*");
    // No line break after the last layer.
    EXPECT_EQ(nn.ToText(), "False*0.5#False*-1#True*\nFalse*0|0|0#False*0|0|0#False*0|0|0\nFalse*0|0|0");
}

TEST(NN, ASavedNetworkReloadsToTheSameOutputsInAnyLocale) {
    engine::testing::TempFolder folder;
    NN nn(Rnd(21), 0.1f, 2, 2, {3});
    nn.AddNeuronBias(0);
    nn.AddNeuronBias(1);
    nn.InitRandomValues();
    nn.Neurons()[1][0].weights[0] = 1e-7f;  // a number written with an exponent
    const auto path = folder.path() / "weights.dat";
    // Both locale objects live until the end of the test, so saving and loading run while the
    // decimal sign is a comma.
    fwtest::CommaNumpunct numpunct;
    fwtest::CommaCLocale clocale;
    ASSERT_TRUE(nn.SaveData(path));
    const std::string text = nn.ToText();
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    NN loaded(Rnd());
    ASSERT_TRUE(loaded.LoadData(path));
    EXPECT_EQ(loaded.ToText(), text);
    EXPECT_EQ(loaded.InputsNeurons(), 3);
    // Three hidden neurons and the bias. The loaded network was given no shape, so these sizes
    // come from the file.
    EXPECT_EQ(loaded.HiddenNeurons(), std::vector<int>{4});
    EXPECT_EQ(loaded.OutputNeurons(), 2);
    for (const std::vector<float>& in : {std::vector<float>{0.2f, -0.9f}, std::vector<float>{1, 1}}) {
        const std::vector<float> a = nn.SendSignals(in);
        // The outputs are compared exactly, so the text must carry enough digits to restore each
        // float unchanged.
        EXPECT_EQ(loaded.SendSignals(in), a);
    }
}

struct MalformedCase {
    const char* name;
    const char* text;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedWeights : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedWeights, AreRefusedAndTheNetworkStaysAsItWas) {
    engine::testing::TempFolder folder;
    NN nn = WithInputBias();
    nn.InitRandomValues();
    const std::string before = nn.ToText();
    // Outputs are compared besides the text, so a refused file may not disturb anything the
    // forward pass uses either.
    const std::vector<float> outputs = nn.SendSignals({0.3f, 0.1f});
    const auto path = folder.path() / "weights.dat";
    Write(path, GetParam().text);
    EXPECT_FALSE(nn.LoadData(path));
    EXPECT_EQ(nn.ToText(), before);
    EXPECT_EQ(nn.SendSignals({0.3f, 0.1f}), outputs);
}

// Apart from the empty file, the cases spoil the valid text of two inputs and one output,
// "False*0.5#False*1", line break, "False*1|1". In FewerWeightsThanTheLayerBelow the added bias
// makes three neurons below, but the output has two weights. The last argument turns the case
// names into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedWeights,
    ::testing::Values(MalformedCase{"Empty", ""}, MalformedCase{"NoFlagSeparator", "False0.5#False*1\nFalse*1|1"},
                      MalformedCase{"FlagNotAWord", "Yes*0.5#False*1\nFalse*1|1"},
                      MalformedCase{"NumberWithComma", "False*0,5#False*1\nFalse*1|1"},
                      MalformedCase{"NumberWithTail", "False*0.5x#False*1\nFalse*1|1"},
                      MalformedCase{"EmptyNumber", "False*#False*1\nFalse*1|1"},
                      MalformedCase{"NotFinite", "False*nan#False*1\nFalse*1|1"},
                      MalformedCase{"InputWithTwoWeights", "False*0.5|1#False*1\nFalse*1|1"},
                      MalformedCase{"FewerWeightsThanTheLayerBelow", "False*0.5#False*1#True*\nFalse*1|1"},
                      MalformedCase{"MoreWeightsThanTheLayerBelow", "False*0.5#False*1\nFalse*1|1|2"},
                      MalformedCase{"BiasWithWeights", "False*0.5#True*1\nFalse*1|1"},
                      MalformedCase{"EmptyLayer", "False*0.5#False*1\n\nFalse*1|1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NN, AMissingFileIsRefusedAndAFlagReadsInAnyCase) {
    engine::testing::TempFolder folder;
    NN nn(Rnd());
    EXPECT_FALSE(nn.LoadData(folder.path() / "none.dat"));
    Write(folder.path() / "w.dat", "false*0.5#FALSE*-1#true*\nFalse*1|1|0.5");
    ASSERT_TRUE(nn.LoadData(folder.path() / "w.dat"));
    // Flags are read in any case but written back in one form, "True" or "False".
    EXPECT_EQ(nn.ToText(), "False*0.5#False*-1#True*\nFalse*1|1|0.5");
}

TEST(NN, ACloneKeepsTheBiasNeuronsAndGivesTheSameOutputs) {
    NN nn(Rnd(4), 0.3f, 3, 2, {4, 2});
    nn.AddNeuronBias(0);
    nn.AddNeuronBias(2);
    nn.InitRandomValues();
    const auto clone = nn.Clone();
    EXPECT_EQ(clone->ToText(), nn.ToText());
    EXPECT_EQ(clone->LearningRate(), 0.3f);
    // Layer 2 is the second hidden layer of two neurons, so its bias stands at index 2.
    EXPECT_TRUE(clone->Neurons()[2][2].isBias);
    // Checked before any signal is sent, so the copy itself must bring the constant 1.
    EXPECT_EQ(clone->Neurons()[2][2].output, 1.f);
    EXPECT_TRUE(clone->Neurons()[2][2].weights.empty());
    for (const std::vector<float>& in : {std::vector<float>{0.1f, 0.5f, -0.5f}, std::vector<float>{-1, 0, 1}}) {
        const std::vector<float> a = nn.SendSignals(in);
        EXPECT_EQ(clone->SendSignals(in), a);
    }
}

TEST(NN, PairingTakesEachWeightFromOneOfTheTwoAndRefusesAnotherShape) {
    // Different seeds give the parents different weights; with equal ones the origin of a child's
    // weight could not be told.
    NN a(Rnd(1), 0.1f, 2, 1, {3}), b(Rnd(2), 0.1f, 2, 1, {3});
    a.Inits();
    b.Inits();
    a.InitRandomValues();
    b.InitRandomValues();
    const auto child = a.DoPairing(b);
    int fromA = 0, fromB = 0;
    for (std::size_t l = 0; l < a.Neurons().size(); ++l)
        for (std::size_t n = 0; n < a.Neurons()[l].size(); ++n)
            for (std::size_t k = 0; k < a.Neurons()[l][n].weights.size(); ++k) {
                const float w = child->Neurons()[l][n].weights[k];
                // The comparison adds 1 or 0, so the two sums count the weights that match each
                // parent.
                fromA += w == a.Neurons()[l][n].weights[k];
                fromB += w == b.Neurons()[l][n].weights[k];
                EXPECT_TRUE(w == a.Neurons()[l][n].weights[k] || w == b.Neurons()[l][n].weights[k]);
            }
    // Both counts must be above zero, otherwise a plain copy of one parent would pass.
    EXPECT_GT(fromA, 0);
    EXPECT_GT(fromB, 0);
    // Four hidden neurons against three: the weights have no one-to-one partner, so pairing
    // throws.
    NN other(Rnd(), 0.1f, 2, 1, {4});
    other.Inits();
    EXPECT_THROW(a.DoPairing(other), std::invalid_argument);
}

TEST(NN, MutationChangesTheWeightsItsDrawPicks) {
    NN nn(Rnd(8), 0.1f, 2, 1, {3});
    nn.Inits();
    nn.InitRandomValues();
    const std::string before = nn.ToText();
    // The argument sets how many weights are picked: 0 leaves the text unchanged, and 1 must
    // change each weight.
    nn.DoMutation(0.f);
    EXPECT_EQ(nn.ToText(), before);
    // Taken before the second mutation, which works on the network in place.
    const auto kept = nn.Clone();
    nn.DoMutation(1.f);
    for (std::size_t l = 0; l < nn.Neurons().size(); ++l)
        for (std::size_t n = 0; n < nn.Neurons()[l].size(); ++n)
            for (std::size_t k = 0; k < nn.Neurons()[l][n].weights.size(); ++k)
                EXPECT_NE(nn.Neurons()[l][n].weights[k], kept->Neurons()[l][n].weights[k]);
}

}  // namespace
