// The chart control of the platform: series owned by the chart, BGR colours,
// points with labels, axes fitted to the points, value marks.
#include "AppFixture.h"

#include "platform/Chart.h"
#include "platform/Colors.h"

#include <QPointer>

namespace {

class ChartControl : public testing::Test {
protected:
    QWidget parent;
    vcl::TChart* chart = new vcl::TChart(&parent);
};

TEST_F(ChartControl, SeriesTakeBgrColoursAndKeepTheirPointsInOrder) {
    vcl::TLineSeries* s = chart->AddLineSeries();
    s->SetSeriesColor(vcl::clMaroon);
    EXPECT_EQ(s->SeriesColor(), vcl::clMaroon);
    EXPECT_EQ(s->color(), QColor(128, 0, 0));
    EXPECT_EQ(s->pen().color(), QColor(128, 0, 0));
    s->AddXY(0.0, 70.5, "A");
    s->AddXY(1.0, 95.25, "B");
    ASSERT_EQ(s->Count(), 2);
    EXPECT_EQ(s->XValue(1), 1.0);
    EXPECT_EQ(s->YValue(1), 95.25);
    EXPECT_EQ(s->Label(0), "A");
    EXPECT_EQ(chart->chart()->series().size(), 1);
    // Owned by the chart: destroyed with it.
    EXPECT_TRUE(chart->chart()->findChildren<vcl::TLineSeries*>().contains(s));
}

TEST_F(ChartControl, AxesFitThePointsAndTheBottomAxisShowsTheirLabels) {
    EXPECT_TRUE(chart->BottomLabels().isEmpty());
    vcl::TLineSeries* a = chart->AddLineSeries();
    vcl::TLineSeries* b = chart->AddLineSeries();
    a->AddXY(0.0, 61.3, "Anténa");
    a->AddXY(1.0, 92.8, "Výstup");
    b->AddXY(0.0, 58.0, "Anténa");
    b->AddXY(1.0, 90.0, "Výstup");
    b->AddXY(2.0, 47.1, "Zásuvka č.1");
    EXPECT_EQ(chart->BottomLabels(), QStringList({"Anténa", "Výstup", "Zásuvka č.1"}));
    EXPECT_LT(chart->BottomMinimum(), 0.0);
    EXPECT_GT(chart->BottomMaximum(), 2.0);
    EXPECT_LT(chart->LeftMinimum(), 47.1);
    EXPECT_GT(chart->LeftMaximum(), 92.8);
    EXPECT_GT(chart->LeftMinimum(), 47.1 - 10.0);
    EXPECT_LT(chart->LeftMaximum(), 92.8 + 15.0);
    chart->DeleteSeries(1);
    EXPECT_EQ(chart->BottomLabels(), QStringList({"Anténa", "Výstup"}));
    EXPECT_GT(chart->LeftMinimum(), 47.1);
}

TEST_F(ChartControl, DeletingASeriesDestroysIt) {
    QPointer<vcl::TLineSeries> first = chart->AddLineSeries();
    vcl::TLineSeries* second = chart->AddLineSeries();
    chart->DeleteSeries(0);
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(chart->SeriesCount(), 1);
    EXPECT_EQ(chart->Series(0), second);
    chart->DeleteSeries(5);  // no such series
    EXPECT_EQ(chart->SeriesCount(), 1);
}

TEST_F(ChartControl, MarksShowTheValueWithTwoDecimalsAndTheComma) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{75.0, "75,00"}, {61.125, "61,13"}, {-3.456, "-3,46"}, {102.999, "103,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(vcl::TChart::MarkText(c.value), c.text) << c.value;
}

}  // namespace
