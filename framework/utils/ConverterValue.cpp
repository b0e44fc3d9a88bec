/*
 * Maps a value linearly between ranges; the public methods share one template, so they treat an
 * empty source range alike.
 */
#include "framework/utils/ConverterValue.h"

namespace framework {
namespace {
template <class T>
T Convert(T v, T min1, T max1, T min2, T max2) {
    if (max1 == min1) return max2;
    // 5 from 0..10 into 100..200 gives 5 * 100 / 10 + 100 = 150.
    return (v - min1) * (max2 - min2) / (max1 - min1) + min2;
}
}  // namespace

float ConverterValue::ConvertValFromRange2Range(float v, float min1, float max1, float min2, float max2) {
    return Convert(v, min1, max1, min2, max2);
}

double ConverterValue::ConvertValFromRange2Range(double v, double min1, double max1, double min2, double max2) {
    return Convert(v, min1, max1, min2, max2);
}

float ConverterValue::Normalize01(float current, float min, float max) { return Convert(current, min, max, 0.f, 1.f); }

}  // namespace framework
