/*
 * Works out expected values independently of the program. Db turns figures into power ratios, Loss
 * and Amplifier build stages from them, and Cascade and Cn combine the stages into a C/N in dB.
 */
#include "HandFormulas.h"

#include <algorithm>

namespace hand {

double Db(double figure) { return std::pow(10.0, 0.1 * figure); }

// 0.005 is 1/200, so the root is 1 at 200 MHz. A figure of 10 gives 0.5 × 10 × 0.01 = 0.05 dB per
// metre at 50 MHz and 0.11 at 200.
double PerMetre(double frequency, double figure) {
    return std::sqrt(frequency * 0.005) * ((frequency >= 200.0 ? 1.1 : 1.0) * figure) * 0.01;
}

Stage Loss(double db) { return {Db(db), Db(-db)}; }

Stage Amplifier(double noiseFigure, double gain) { return {Db(noiseFigure), Db(gain)}; }

double Cascade(const std::vector<Stage>& stages, double networkNoiseFactor) {
    double total = 0.0;
    double gainAhead = 1.0;
    bool first = true;
    for (const Stage& s : stages) {
        total = first ? s.noiseFactor : total + (s.noiseFactor - 1.0) / gainAhead;
        gainAhead = gainAhead * s.gain;
        first = false;
    }
    return total + (networkNoiseFactor - 1.0) / gainAhead;
}

double Cn(double level, double noiseFactor, double noiseVoltage) {
    // The level in dBµV becomes volts; the noise factor is a power ratio, hence its root beside a
    // voltage.
    return 20.0 * std::log10(std::pow(10.0, 0.05 * level) * 1e-6 /
                             (std::sqrt(noiseFactor) * noiseVoltage));
}

double Cn(const std::vector<Stage>& stages, double networkLoss, double level, double noiseVoltage) {
    return Cn(level, Cascade(stages, Db(networkLoss)), noiseVoltage);
}

// Gain 30, range 20, input 60, loss 20: the far outlet gets at least 50. A target of 57 adds 7 to
// the lowest gain of 10, giving 17.
double Regulated(double gain, double range, double input, double worstLoss, double target) {
    const double farAtLeast = gain - range + input - worstLoss;
    if (farAtLeast >= target)
        return gain - range;
    return gain - range + std::min(target - farAtLeast, range);
}

double Clamped(double need, double gain, double range) {
    return std::clamp(std::max(need, 0.0), gain - range, gain);
}

}  // namespace hand
