#pragma once
// A calculated design as the wizard leaves it, and the chart window opened on it with
// "Graf"; the chart's lines read back as (x, y, label) points.
#include "AppFixture.h"
#include "DesignInputs.h"

#include "app/DesignState.h"
#include "calc/Vypocet.h"
#include "chart/Form11.h"
#include "chart/LevelChart.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "platform/Chart.h"
#include "platform/RadioGroup.h"

#include <ostream>
#include <vector>

struct ChartPoint {
    double x;
    double y;
    QString label;
    bool operator==(const ChartPoint& o) const { return x == o.x && y == o.y && label == o.label; }
};
inline void PrintTo(const ChartPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ", \"" << p.label.toStdString() << "\")";
}
using Points = std::vector<ChartPoint>;

// One line of the chart: its colour and its points.
struct ChartLine {
    vcl::TColor colour;
    Points points;
    bool operator==(const ChartLine& o) const { return colour == o.colour && points == o.points; }
};
inline void PrintTo(const ChartLine& l, std::ostream* os) {
    *os << "colour 0x" << std::hex << l.colour << std::dec << ": ";
    for (const ChartPoint& p : l.points)
        PrintTo(p, os), *os << " ";
}

enum HeadEnd { Selective, Wideband, House };

class ChartTest : public AppTest {
protected:
    // The tables of an empty design's calculation.
    void SetUp() override {
        AppTest::SetUp();
        CalculateDesign();
    }

    static TForm11* Window() { return Form11; }
    static TFrameKanal* Frame(int k) { return Form1->Frame41->FrameKanal[k]; }

    static void SetHeadEnd(HeadEnd h) {
        TFrame5* p = Form1->Frame51;
        (h == Selective ? p->RB1 : h == Wideband ? p->RB2 : p->RB3)->SetChecked(true);
    }
    static void Calculate() {
        SetSampleComponents();
        NetworkInputs.HeadEndToSplitterDistance = 5.0;
        CalculateDesign();
    }

    // "Graf" as the user clicks it; the window stays on screen afterwards so that its
    // controls can be used.
    static void Open() {
        Form1->Button4->setEnabled(true);
        user::Click(Form1->Button4);
        Window()->show();
    }
    static void PickView(int view) { user::Pick(Window()->RadioGroup1->Button(view)); }

    static std::vector<ChartLine> Lines() {
        std::vector<ChartLine> lines;
        vcl::TChart* chart = Window()->Chart1;
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            const vcl::TLineSeries* s = chart->Series(i);
            ChartLine line{s->SeriesColor(), {}};
            for (int j = 0; j < s->Count(); ++j)
                line.points.push_back({s->XValue(j), s->YValue(j), s->Label(j)});
            lines.push_back(line);
        }
        return lines;
    }

    // The four points of a basic line.
    static Points Basic(const QString& first, double input, double output, int slot) {
        return {{0.0, input, first},
                {1.0, output, "Výstup z hlavní stanice"},
                {2.0, MaxOutletLevel[slot], "Nejbližší ÚZ"},
                {3.0, MinOutletLevel[slot], "Nejvzdálenější ÚZ"}};
    }
    // An extended line: the two head-end points, then n outlets from entry `first`.
    static Points Extended(const QString& label, double input, double output, int first, int n) {
        Points points{{0.0, input, label}, {1.0, output, "Výstup z hlavní stanice"}};
        for (int m = 1; m <= n; ++m)
            points.push_back({m + 1.0, OutletLevels.at(static_cast<std::size_t>(first + m - 1)),
                              "Zásuvka č." + QString::number(m)});
        return points;
    }
};
