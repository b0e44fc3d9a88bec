/*
 * Runs, trains, breeds and stores a layered tanh network whose neurons each hold their own weights
 * and the inputs of the last pass. The constructor with sizes only makes empty layers, so Inits or
 * AddNeuronBias has to build the neurons, and InitRandomValues comes after them because both reset
 * the weights to zero. SendSignals leaves inputs and outputs in the neurons, and Backpropagation
 * reads them to move the weights. ToText and FromText turn the same layers into text and back,
 * with the layer sizes recomputed from what was read.
 */
#include "ai/nn/NN.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/NumberText.h"

namespace ai {

namespace {

// Empty pieces are kept and there is at least one part: "a||b" split at '|' gives "a", "" and "b",
// and an empty text gives one empty part. FromText relies on this to notice missing fields. The
// parts are views into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Letter case is ignored, so "TRUE" reads as true. On any other word the flag is left untouched.
bool ReadFlag(std::string_view text, bool& flag) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return flag = true, true;
    if (lower == "false") return flag = false, true;
    return false;
}

bool ReadFloat(std::string_view text, float& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the whole field, so "1.5x" fails. from_chars also reads "inf" and
    // "nan", and the finite check turns those away before they could spread through every later
    // sum.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

// A bias neuron leaves with empty inputs and weights, so loops that index weights by the previous
// layer's position must skip it.
NN::Neuron::Neuron(int weightsCount, bool isBias_) : isBias(isBias_) {
    if (isBias) {
        output = ONE;
        return;
    }
    inputs.assign(static_cast<std::size_t>(weightsCount), 0.f);
    weights.assign(static_cast<std::size_t>(weightsCount), 0.f);
}

// Uses the inputs and output stored by the last forward pass, so that pass must come first. With
// output 0.5, error 0.2 and rate 0.1, delta is 0.75 x 0.2 = 0.15, and a weight whose input is 1
// drops by 0.015.
void NN::Neuron::Learn(float error, float learningRate) {
    delta = (ONE - output * output) * error;
    _deltaMultyLearnRate = delta * learningRate;
    for (_i = 0; _i < static_cast<int>(weights.size()); ++_i)
        weights[static_cast<std::size_t>(_i)] -= inputs[static_cast<std::size_t>(_i)] * _deltaMultyLearnRate;
}

NN::NN(std::shared_ptr<engine::RandomGenerator> rnd) : _rnd(std::move(rnd)) {}

NN::NN(std::shared_ptr<engine::RandomGenerator> rnd, float learningRate, int inputNeurons, int outputNeurons,
       std::vector<int> hiddenNeurons)
    : _learningRate(learningRate),
      _inputsNeurons(inputNeurons),
      _outputNeurons(outputNeurons),
      _hiddenNeurons(std::move(hiddenNeurons)),
      _rnd(std::move(rnd)) {
    // One empty layer for the input, one per hidden size and one for the output; Inits fills them.
    _neurons.emplace_back();
    for (std::size_t i = 0; i < _hiddenNeurons.size(); ++i) _neurons.emplace_back();
    _neurons.emplace_back();
}

void NN::Inits() {
    std::vector<int> sizes{_inputsNeurons};
    sizes.insert(sizes.end(), _hiddenNeurons.begin(), _hiddenNeurons.end());
    sizes.push_back(_outputNeurons);
    std::vector<std::vector<Neuron>> fresh(sizes.size());
    for (std::size_t l = 0; l < sizes.size(); ++l) {
        // Sizes 3, 4, 2 give 1 weight to each plain input neuron, 3 to each in the hidden layer
        // and 4 to each output neuron.
        const int weightsCount = l == 0 ? 1 : sizes[l - 1];
        for (int n = 0; n < sizes[l]; ++n) {
            // The flag is looked up in the old layers, which is why the new ones are built apart
            // and swapped in only after the loop. The bounds checks cover layers that are still
            // empty or have grown.
            const bool wasBias = l < _neurons.size() && static_cast<std::size_t>(n) < _neurons[l].size() &&
                                 _neurons[l][static_cast<std::size_t>(n)].isBias;
            fresh[l].emplace_back(weightsCount, wasBias);
        }
    }
    _neurons = std::move(fresh);
    _outputs.assign(_neurons.back().size(), 0.f);
}

void NN::AddNeuronBias(int indexLayer) {
    // Hidden layers plus input and output: with two hidden layers the valid indexes are 0 to 3.
    // The check comes before any size changes, so a bad index leaves the network as it was.
    const int layers = static_cast<int>(_hiddenNeurons.size()) + 2;
    if (indexLayer < 0 || indexLayer >= layers) throw std::out_of_range("No layer " + std::to_string(indexLayer));
    if (indexLayer == 0)
        ++_inputsNeurons;
    else if (indexLayer == layers - 1)
        ++_outputNeurons;
    else
        ++_hiddenNeurons[static_cast<std::size_t>(indexLayer - 1)];
    // A network made with the generator alone has no layers yet, so they are created here before
    // one is indexed.
    if (_neurons.size() != static_cast<std::size_t>(layers)) _neurons.resize(static_cast<std::size_t>(layers));
    auto& layer = _neurons[static_cast<std::size_t>(indexLayer)];
    // The places before the new one keep their flags; a place Inits has not made yet is not bias.
    const std::size_t size = static_cast<std::size_t>(indexLayer == 0 ? _inputsNeurons
                                                      : indexLayer == layers - 1
                                                          ? _outputNeurons
                                                          : _hiddenNeurons[static_cast<std::size_t>(indexLayer - 1)]);
    while (layer.size() + 1 < size) layer.emplace_back(0, false);
    // The size was already raised above. With 2 inputs and Inits not yet run, the size is 3, two
    // plain placeholders are added and the bias neuron lands at index 2. Its flag is all Inits
    // needs, since it remakes every neuron with the right weight count.
    layer.emplace_back(0, true);
    Inits();
}

// Stretches a draw from [0, 1) to the weight range: 0.25 becomes -0.5 and 0.75 becomes 0.5.
float NN::RandomWeight() { return static_cast<float>(_rnd->NextDouble() * 2.0 - 1.0); }

void NN::InitRandomValues() {
    for (auto& layer : _neurons)
        for (auto& neuron : layer)
            for (float& weight : neuron.weights) do
                    weight = RandomWeight();
                while (weight == 0.f);
}

// Needs at least one layer, since the first is indexed unchecked. Input neurons are not plain
// pass-throughs: each scales its value by its single weight and applies tanh too.
const std::vector<float>& NN::SendSignals(const std::vector<float>& inputs) {
    for (std::size_t n = 0; n < _neurons[0].size(); ++n) {
        Neuron& neuron = _neurons[0][n];
        // Bias neurons stand last, so the layer's plain neurons are done here. The bias output
        // stays at the 1 set on construction, and the next layer reads it like any other output.
        if (neuron.isBias) break;
        neuron._sum = 0;
        // The checked access throws on too few inputs before the unchecked read on the next line.
        // The value is stored because the weight update in Backpropagation needs it.
        neuron.inputs[0] = inputs.at(n);
        neuron._sum += neuron.weights[0] * inputs[n];
        neuron.output = std::tanh(neuron._sum);
    }
    for (std::size_t l = 1; l < _neurons.size(); ++l) {
        const auto& previous = _neurons[l - 1];
        for (Neuron& neuron : _neurons[l]) {
            if (neuron.isBias) break;
            neuron._sum = 0;
            for (std::size_t p = 0; p < previous.size(); ++p) {
                neuron.inputs[p] = previous[p].output;
                neuron._sum += neuron.weights[p] * previous[p].output;
            }
            neuron.output = std::tanh(neuron._sum);
        }
    }
    // A bias neuron in the output layer shows up here as a constant 1.
    for (std::size_t n = 0; n < _outputs.size(); ++n) _outputs[n] = _neurons.back()[n].output;
    return _outputs;
}

// The forward pass refreshes the outputs and inputs that the deltas and weight changes are
// computed from. The returned error belongs to the weights before this step.
float NN::Backpropagation(const std::vector<float>& expected, const std::vector<float>& inputs) {
    _errorSum = 0;
    SendSignals(inputs);
    // Every neuron's delta first, from the weights as they are; then every weight moves.
    auto& outputLayer = _neurons.back();
    for (std::size_t n = 0; n < outputLayer.size(); ++n) {
        Neuron& neuron = outputLayer[n];
        if (neuron.isBias) continue;
        // An output of 0.5 with 1 wanted gives error -0.5, adds 0.25 to the sum and gives delta
        // 0.75 x -0.5 = -0.375. The negative delta raises weights with positive inputs, moving the
        // output towards 1.
        _error = neuron.output - expected.at(n);
        _errorSum += _error * _error;
        neuron.delta = (Neuron::ONE - neuron.output * neuron.output) * _error;
    }
    // Walks from the layer before the output down to the input layer: with three layers l is 1,
    // then 0. The test happens before the decrement, so the unsigned index is not used after
    // wrapping.
    for (std::size_t l = _neurons.size() - 1; l-- > 0;) {
        const auto& next = _neurons[l + 1];
        for (std::size_t n = 0; n < _neurons[l].size(); ++n) {
            Neuron& neuron = _neurons[l][n];
            if (neuron.isBias) continue;
            float error = 0;
            // Each neuron's error is the next layer's deltas weighted by the links leaving it.
            // Bias neurons there have no weights to index, so they must be skipped.
            for (const Neuron& j : next)
                if (!j.isBias) error += j.delta * j.weights[n];
            neuron.delta = (Neuron::ONE - neuron.output * neuron.output) * error;
        }
    }
    for (auto& layer : _neurons)
        for (Neuron& neuron : layer) {
            if (neuron.isBias) continue;
            neuron._deltaMultyLearnRate = neuron.delta * _learningRate;
            for (std::size_t k = 0; k < neuron.weights.size(); ++k)
                neuron.weights[k] -= neuron.inputs[k] * neuron._deltaMultyLearnRate;
        }
    // The floor of 1 keeps an empty output layer from dividing by zero.
    const std::size_t outputs = std::max<std::size_t>(1, outputLayer.size());
    _errorSum /= static_cast<float>(outputs);
    return _errorSum;
}

// Weights move after every single set, so the order of the sets affects the result. The reported
// mean mixes errors measured at different moments of the round, and is 0 when there are no sets.
void NN::Learn(int epoch, const std::vector<DataSet>& dataSets, const std::function<void(int, float)>& onEpochLearn) {
    for (int e = 0; e < epoch; ++e) {
        float sum = 0;
        for (const DataSet& set : dataSets) sum += Backpropagation(set.expected, set.inputs);
        if (onEpochLearn) onEpochLearn(e, dataSets.empty() ? 0.f : sum / static_cast<float>(dataSets.size()));
    }
}

// The generator is held by shared pointer, so draws made through the copy advance the same
// sequence as the original's.
std::unique_ptr<NN> NN::Clone() const { return std::make_unique<NN>(*this); }

// The shapes are compared in full before copying, because the crossover loop indexes nnB without
// checks. One number is drawn per weight from this network's generator; neither parent's weights
// change.
std::unique_ptr<NN> NN::DoPairing(const NN& nnB) {
    bool same = _neurons.size() == nnB._neurons.size();
    for (std::size_t l = 0; same && l < _neurons.size(); ++l) {
        same = _neurons[l].size() == nnB._neurons[l].size();
        for (std::size_t n = 0; same && n < _neurons[l].size(); ++n)
            same = _neurons[l][n].weights.size() == nnB._neurons[l][n].weights.size();
    }
    if (!same) throw std::invalid_argument("Networks of different shapes cannot be paired");
    auto child = Clone();
    for (std::size_t l = 0; l < child->_neurons.size(); ++l)
        for (std::size_t n = 0; n < child->_neurons[l].size(); ++n)
            for (std::size_t k = 0; k < child->_neurons[l][n].weights.size(); ++k)
                if (_rnd->NextDouble() > 0.5) child->_neurons[l][n].weights[k] = nnB._neurons[l][n].weights[k];
    return child;
}

// The parameter is a fraction, not a number out of 100: 0.1 replaces about one weight in ten, 0
// none and 1 all of them. A replaced weight takes a second draw, so the generator's later values
// depend on how many were hit.
void NN::DoMutation(float mutationPercent) {
    for (auto& layer : _neurons)
        for (auto& neuron : layer)
            for (float& weight : neuron.weights)
                if (_rnd->NextDouble() < mutationPercent) weight = RandomWeight();
}

std::string NN::ToText() const {
    std::string text;
    for (std::size_t l = 0; l < _neurons.size(); ++l) {
        // The separator goes before each layer but the first; a trailing one would read back as an
        // empty layer, which FromText rejects.
        if (l > 0) text += _charSplitLayer;
        for (std::size_t n = 0; n < _neurons[l].size(); ++n) {
            const Neuron& neuron = _neurons[l][n];
            if (n > 0) text += _charSplitNeuron;
            text += neuron.isBias ? "True" : "False";
            // Written for bias neurons as well, since FromText refuses a field without it.
            text += _charSplitBias;
            if (neuron.isBias) continue;
            for (std::size_t k = 0; k < neuron.weights.size(); ++k) {
                if (k > 0) text += _charSplitWeight;
                text += engine::NumberText(neuron.weights[k]);
            }
        }
    }
    return text;
}

bool NN::SaveData(const std::filesystem::path& path) const {
    // Written beside the file first: a failed write leaves the file as it was.
    std::filesystem::path temporary = path;
    // The temporary file sits in the same folder, so the rename does not have to cross file
    // systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << ToText();
        // Closing flushes the buffer, so a late write error such as a full disk shows in the
        // stream state before the real file is replaced.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec && std::filesystem::is_regular_file(path);
}

bool NN::LoadData(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    return FromText(text.str());
}

// Everything is parsed into local layers and moved in only at the end, so a failure at any field
// leaves the network unchanged.
bool NN::FromText(const std::string& text) {
    if (text.empty()) return false;
    std::vector<std::vector<Neuron>> layers;
    for (std::string_view line : Split(text, _charSplitLayer)) {
        // The previous layer's size counts its bias neurons: after the line "False*0.5#True*" each
        // plain neuron of the next line must have 2 weights.
        const std::size_t weightsCount = layers.empty() ? 1 : layers.back().size();
        std::vector<Neuron> layer;
        for (std::string_view field : Split(line, _charSplitNeuron)) {
            const std::size_t star = field.find(_charSplitBias);
            if (star == std::string_view::npos) return false;
            bool isBias = false;
            if (!ReadFlag(field.substr(0, star), isBias)) return false;
            const std::string_view rest = field.substr(star + 1);
            if (isBias) {
                if (!rest.empty()) return false;
                layer.emplace_back(0, true);
                continue;
            }
            const auto parts = Split(rest, _charSplitWeight);
            // A plain neuron with nothing after the star still yields one empty part; where one
            // weight is expected it passes this count and ReadFloat rejects it.
            if (parts.size() != weightsCount) return false;
            Neuron neuron(static_cast<int>(weightsCount), false);
            for (std::size_t k = 0; k < parts.size(); ++k)
                if (!ReadFloat(parts[k], neuron.weights[k])) return false;
            layer.push_back(std::move(neuron));
        }
        layers.push_back(std::move(layer));
    }
    _neurons = std::move(layers);
    SetSizesFromLayers();
    return true;
}

// Brings the sizes and the output buffer in line with the layers just read, so a later Inits or
// SendSignals works on the loaded shape.
void NN::SetSizesFromLayers() {
    _inputsNeurons = static_cast<int>(_neurons.front().size());
    _outputNeurons = static_cast<int>(_neurons.back().size());
    _hiddenNeurons.clear();
    // Testing l + 1 against the size skips the last layer without subtracting from an unsigned
    // size.
    for (std::size_t l = 1; l + 1 < _neurons.size(); ++l) _hiddenNeurons.push_back(static_cast<int>(_neurons[l].size()));
    _outputs.assign(_neurons.back().size(), 0.f);
}

}  // namespace ai
