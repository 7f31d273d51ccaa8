#include "calc/Vypocet.h"

#include "app/DesignState.h"

void ComputeOutletChainLosses() {
    ComputeCableAttenuation();
    const int n = CalcOutletCount;
    if (n < 1 || n > 10)
        return;
    if (n == 1) {
        OutletChainLoss[0] = NetworkInputs.TerminalOutletLoss;
        return;
    }
    const double a = CableAttenuationPerMetre;
    const double through = NetworkInputs.ThroughOutletLoss;
    OutletChainLoss[0] = NetworkInputs.ThroughOutletTapLoss;
    // The line loss up to outlet i grows by one gap and one pass-through outlet per
    // step; each slot adds its own socket loss, the last one the terminal outlet's.
    double line = a * BranchOutletGaps[0] + through;
    for (int i = 1; i < n; ++i) {
        if (i > 1)
            line = line + through + a * BranchOutletGaps[i - 1];
        const double socket =
            i < n - 1 ? NetworkInputs.ThroughOutletTapLoss : NetworkInputs.TerminalOutletLoss;
        OutletChainLoss[i] = line + socket;
    }
}
