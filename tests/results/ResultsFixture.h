#pragma once
// The result page and the results window after a calculation, set up as the wizard
// leaves them: the design state stored and the option controls of the pages set.
#include "AppFixture.h"
#include "DesignInputs.h"

#include "calc/Vypocet.h"
#include "pages/ChannelPlan.h"
#include "pages/Frame4.h"
#include "pages/FrameKanal.h"
#include "platform/Colors.h"
#include "results/DetailedResults.h"
#include "results/Form15.h"
#include "results/Frame29.h"
#include "results/Frame30.h"
#include "results/Frame6.h"

#include <vector>

class ResultsTest : public AppTest {
protected:
    static TFrame6* Page() { return Form1->Frame61; }
    static TFrameKanal* ChannelFrame(int k) { return Form1->Frame41->FrameKanal[k]; }

    static void ShowResultPage() {
        WizardStep = 5;
        ShowWizardPage();
    }

    // "Analogový signál" ticked on the channel's frame.
    static void SetAnalogue(int k) { ChannelFrame(k)->CheckBox4->SetChecked(true); }

    static void Calculate() {
        SetSampleComponents();
        CalculateDesign();
    }

    // Outlet tables whose values name their entry: level 1000 + i, C/N 2000 + i.
    static void EncodeEntryIndexes() {
        const std::size_t n = OutletAttenuations.size();
        OutletLevels.assign(n, 0.0);
        OutletCarrierToNoise.assign(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            OutletLevels[i] = 1000.0 + static_cast<double>(i);
            OutletCarrierToNoise[i] = 2000.0 + static_cast<double>(i);
        }
    }
    // Every entry the same pair.
    static void FillTables(std::size_t entries, double level, double cn) {
        OutletLevels.assign(entries, level);
        OutletCarrierToNoise.assign(entries, cn);
    }

    static vcl::TColor ColorOf(const QLabel* label) {
        return vcl::FromRgb(label->palette().color(QPalette::Window).rgb());
    }
    // A label keeps its parent's colour until something sets one.
    static bool HasOwnColor(const QLabel* label) { return label->testAttribute(Qt::WA_SetPalette); }

    static vcl::TLabel* Label(QObject* parent, const QString& name) {
        return Child<vcl::TLabel>(parent, name.toUtf8().constData());
    }
};
