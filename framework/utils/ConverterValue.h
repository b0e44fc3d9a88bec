#pragma once
// Linear range arithmetic, unclamped. An empty source range (both bounds equal) counts as complete: the
// result is the end of the target range, never a division by zero.
namespace framework {

class ConverterValue {
public:
    static float ConvertValFromRange2Range(float v, float min1, float max1, float min2, float max2);
    static double ConvertValFromRange2Range(double v, double min1, double max1, double min2, double max2);
    // (current - min) / (max - min); not limited to 0..1; 1 for an empty range.
    static float Normalize01(float current, float min, float max);
    static float UnNormalize(float normalized, float min, float max) { return min + (max - min) * normalized; }
};

}  // namespace framework
