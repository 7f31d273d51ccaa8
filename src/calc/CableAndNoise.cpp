#include "calc/Vypocet.h"

#include <cmath>

void ComputeCableAttenuation() {
    // The catalogue figure is taken at 200 MHz; from there up cables lose 10 % more.
    CableFrequencyFactor = EvalFrequency >= 200.0 ? 1.1 : 1.0;
    CableAttenuationPerMetre =
        std::sqrt(EvalFrequency * 0.005) * (CableFrequencyFactor * CableAttenuation200) * 0.01;
}

void ComputeCascadeNoiseFactor() {
    if (CascadeStageCount < 0 || CascadeStageCount > 5)
        return;
    const int stages = CascadeStageCount + 2;
    double sum = StageNoiseFactors[0];
    double gainProduct = 1.0;
    for (int i = 1; i < stages; ++i) {
        gainProduct = gainProduct * StageGains[i - 1];  // 1.0 × G1 is exactly G1
        sum = sum + (StageNoiseFactors[i] - 1.0) / gainProduct;
    }
    CascadeNoiseFactor = sum;
}
