#pragma once
// The calculation's formulas written out by hand, for the values the tests expect,
// and the tolerance the computed numbers are held to.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace hand {

// The power ratio of a figure in dB.
double Db(double figure);

// Cable attenuation per metre of a figure at 200 MHz, 10 % more from 200 MHz up.
double PerMetre(double frequency, double figure);

// A stage ahead of the network: its noise factor and its gain, as ratios.
struct Stage {
    double noiseFactor;
    double gain;
};
// A passive stage, such as the antenna cable: its loss is its noise figure.
Stage Loss(double db);
Stage Amplifier(double noiseFigure, double gain);

// Friis over the stages ahead of the network, then the network's noise factor.
double Cascade(const std::vector<Stage>& stages, double networkNoiseFactor);

// C/N of a received level with the cascade's total noise factor.
double Cn(double level, double noiseFactor, double noiseVoltage);
// C/N of a received level through the stages and a network of that loss (dB).
double Cn(const std::vector<Stage>& stages, double networkLoss, double level, double noiseVoltage);

constexpr double kTvNoise = 1.5e-6;
constexpr double kFmNoise = 2.36e-6;

// The gain that brings the farthest outlet to the target, within the control range.
double Regulated(double gain, double range, double input, double worstLoss, double target);

// The wideband and house-band gain for the largest need.
double Clamped(double need, double gain, double range);

}  // namespace hand

// Numbers must agree with the formulas to 1e-9 relative.
#define EXPECT_CLOSE(actual, expected) \
    EXPECT_NEAR((actual), (expected), 1e-9 * std::fmax(1.0, std::fabs(expected)))
