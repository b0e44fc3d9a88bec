#pragma once
// A small fully connected feed-forward network for experiments with a learning opponent: layers of tanh
// neurons, bias neurons (output 1, no inputs) standing last in their layer, a gradient learning step, two
// genetic operations (crossover and mutation) and a plain-text weights file:
//   one line per layer, no line break after the last; neurons separated by "#"; each neuron its bias flag
//   "True" or "False", "*", and its weights separated by "|" (a bias neuron: "True*"). Numbers in their
//   shortest form that reads back, with a decimal point whatever the locale: False*0.5#False*-1#True*
//
// Every random number comes from the generator given at construction. Every neuron of layer k >= 1 has one
// weight per neuron of layer k - 1, bias neurons included; an input neuron has one weight.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace ai {

class NN {
public:
    class Neuron {
    public:
        static constexpr float ONE = 1.f;
        static constexpr float TWO = 2.f;

        // A bias neuron has no inputs or weights and outputs 1; any other starts with weightsCount zeros.
        Neuron(int weightsCount, bool isBias);

        // Learns from the error of its last output (output minus the wanted value, or the error handed back
        // from the next layer): delta = error x (1 - output^2), the derivative of tanh at the output; then
        // every weight k moves by -(input k x delta x learning rate).
        void Learn(float error, float learningRate);

        std::vector<float> inputs;
        std::vector<float> weights;
        float output = 0;
        float delta = 0;
        bool isBias = false;

    private:
        friend class NN;
        float _sum = 0;
        int _i = 0;
        float _deltaMultyLearnRate = 0;
    };

    // One example of a learning set.
    struct DataSet {
        std::vector<float> inputs;
        std::vector<float> expected;
    };

    static constexpr char _charSplitLayer = '\n';
    static constexpr char _charSplitNeuron = '#';
    static constexpr char _charSplitWeight = '|';
    static constexpr char _charSplitBias = '*';

    // Only the generator: for LoadData.
    explicit NN(std::shared_ptr<engine::RandomGenerator> rnd);
    // The sizes (bias neurons included); the neurons themselves are made by Inits.
    NN(std::shared_ptr<engine::RandomGenerator> rnd, float learningRate, int inputNeurons, int outputNeurons,
       std::vector<int> hiddenNeurons);

    // Every neuron made anew, keeping each old neuron's bias flag (a new place is not bias); every weight 0.
    void Inits();
    // One more neuron, a bias neuron, at the end of that layer (0 the input layer); every weight back to 0.
    void AddNeuronBias(int indexLayer);
    // Every weight a random value from RandomWeight, drawn again while it is exactly 0.
    void InitRandomValues();
    // A uniform value in [-1, 1).
    float RandomWeight();

    // The forward pass; the returned vector is the network's own, rewritten by the next pass. Each layer
    // stops at its first bias neuron. Fewer inputs than input neurons is an out-of-range error.
    const std::vector<float>& SendSignals(const std::vector<float>& inputs);
    // epoch rounds over the data sets, each a learning step per set in order; after each round
    // onEpochLearn (when given) gets the round's index and the mean error of its steps.
    void Learn(int epoch, const std::vector<DataSet>& dataSets,
               const std::function<void(int epoch, float error)>& onEpochLearn = {});
    // One learning step by backpropagation; returns the mean squared error of the outputs before the step.
    float Backpropagation(const std::vector<float>& expected, const std::vector<float>& inputs);

    // An exact copy: the same generator, learning rate, sizes, bias neurons and weights.
    std::unique_ptr<NN> Clone() const;
    // Crossover: a copy of this network whose every weight is taken from nnB when a draw exceeds 0.5. The
    // two must have the same shape (std::invalid_argument otherwise).
    std::unique_ptr<NN> DoPairing(const NN& nnB);
    // Every weight whose draw is below mutationPercent gets a new RandomWeight (0 allowed here).
    void DoMutation(float mutationPercent);

    // Writes the weights file; false when it cannot be written.
    bool SaveData(const std::filesystem::path& path) const;
    // The weights file's text.
    std::string ToText() const;
    // Reads the weights file. On success the network becomes the one read (the learning rate is kept, it is
    // not part of the file) and true is returned; a missing or malformed file (a flag that is not a word
    // true or false, a number that does not read whole, a layer of no neurons, a weight count that is not
    // the previous layer's size, or 1 in the input layer) returns false and leaves the network as it was.
    bool LoadData(const std::filesystem::path& path);
    bool FromText(const std::string& text);

    const std::vector<std::vector<Neuron>>& Neurons() const { return _neurons; }
    std::vector<std::vector<Neuron>>& Neurons() { return _neurons; }
    float LearningRate() const { return _learningRate; }
    int InputsNeurons() const { return _inputsNeurons; }
    int OutputNeurons() const { return _outputNeurons; }
    const std::vector<int>& HiddenNeurons() const { return _hiddenNeurons; }
    float Error() const { return _error; }

private:
    void SetSizesFromLayers();

    std::vector<std::vector<Neuron>> _neurons;
    float _learningRate = 0;
    int _inputsNeurons = 0;
    int _outputNeurons = 0;
    std::vector<int> _hiddenNeurons;
    std::shared_ptr<engine::RandomGenerator> _rnd;
    std::vector<float> _outputs;
    float _error = 0;
    float _errorSum = 0;
};

}  // namespace ai
