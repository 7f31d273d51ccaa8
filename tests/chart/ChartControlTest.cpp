// The chart control of the platform: series owned by the chart, BGR colours,
// points with labels, axes fitted to the points, value marks.
#include "AppFixture.h"

#include "platform/Chart.h"
#include "platform/Colors.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPointer>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

class ChartControl : public testing::Test {
protected:
    QWidget parent;
    vcl::TChart* chart = new vcl::TChart(&parent);

    // The chart on screen at the window's size, its axes fitted and laid out.
    QImage Shown() {
        chart->resize(849, 393);
        parent.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return chart->grab().toImage();
    }
    QStringList Categories() const {
        auto* axis = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).at(0));
        return axis->categoriesLabels();
    }
    // The texts the chart shows besides the bottom axis' labels: the left axis' labels.
    QStringList LeftLabels() const {
        QStringList texts;
        for (QGraphicsItem* item : chart->scene()->items())
            if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
                if (!text->toPlainText().isEmpty() && !Categories().contains(text->toPlainText()))
                    texts << text->toPlainText();
        return texts;
    }
    // Every label of the left axis reads as a number with a decimal comma, and there
    // are a few of them.
    void ExpectReadableLeftLabels() const {
        const QStringList labels = LeftLabels();
        EXPECT_GE(labels.size(), 1);
        EXPECT_LE(labels.size(), 12) << labels.join(" | ").toStdString();
        for (const QString& l : labels) {
            bool ok = false;
            const double value = QString(l).replace(',', '.').toDouble(&ok);
            EXPECT_TRUE(ok && std::isfinite(value) && !l.contains('.')) << l.toStdString();
        }
    }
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

// A point whose x or y is not finite is left out of its line with its label; the
// axes fit the points that remain and read as numbers, however large they are.
struct InPoint {
    double x;
    double y;
    const char* label;
};
struct NonFiniteCase {
    const char* name;
    std::vector<std::vector<InPoint>> lines;
    std::vector<std::vector<int>> kept;  // the points each line keeps, by index
    QStringList categories;
    bool fitsAll = true;  // false: the values span more than a double holds
};
void PrintTo(const NonFiniteCase& c, std::ostream* os) { *os << c.name; }

class NonFinitePoints : public ChartControl, public testing::WithParamInterface<NonFiniteCase> {};

TEST_P(NonFinitePoints, AreLeftOutAndTheAxesFitTheRest) {
    const NonFiniteCase& c = GetParam();
    std::vector<double> ys, xs;
    for (std::size_t l = 0; l < c.lines.size(); ++l) {
        vcl::TLineSeries* s = chart->AddLineSeries();
        s->SetMarksVisible(true);
        for (const InPoint& p : c.lines[l])
            s->AddXY(p.x, p.y, p.label);
        ASSERT_EQ(s->Count(), static_cast<int>(c.kept[l].size())) << "line " << l;
        for (int i = 0; i < s->Count(); ++i) {
            const InPoint& p = c.lines[l][static_cast<std::size_t>(c.kept[l][i])];
            EXPECT_EQ(s->XValue(i), p.x) << "line " << l << ", point " << i;
            EXPECT_EQ(s->YValue(i), p.y) << "line " << l << ", point " << i;
            EXPECT_EQ(s->Label(i), p.label) << "line " << l << ", point " << i;
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
    }
    Shown();
    EXPECT_EQ(chart->BottomLabels(), c.categories);
    EXPECT_EQ(Categories(), c.categories);
    const double low = chart->LeftMinimum(), high = chart->LeftMaximum();
    ASSERT_TRUE(std::isfinite(low) && std::isfinite(high)) << low << " " << high;
    EXPECT_LT(low, high);
    EXPECT_TRUE(std::isfinite(high - low)) << low << " " << high;
    for (double x : xs) {
        EXPECT_LT(chart->BottomMinimum(), x);
        EXPECT_GT(chart->BottomMaximum(), x);
    }
    if (c.fitsAll) {
        for (double y : ys) {
            EXPECT_LE(low, y);
            EXPECT_GE(high, y);
        }
        EXPECT_EQ(chart->MarkBoxes().size(), ys.size());
    }
    ExpectReadableLeftLabels();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NonFinitePoints,
    testing::Values(
        NonFiniteCase{"allFinite",
                      {{{0, 61.3, "Anténa"}, {1, 92.8, "Výstup"}, {2, -7.5, "Zásuvka"}}},
                      {{0, 1, 2}},
                      {"Anténa", "Výstup", "Zásuvka"}},
        NonFiniteCase{"oneInf",
                      {{{0, 61.3, "Anténa"}, {1, kInf, "Výstup"}, {2, 47.1, "Zásuvka"}}},
                      {{0, 2}},
                      {"Anténa", "Zásuvka"}},
        NonFiniteCase{"allInf", {{{0, kInf, "Anténa"}, {1, kInf, "Výstup"}}}, {{}}, {}},
        NonFiniteCase{"nanAndAnXNotFinite",
                      {{{0, 61.3, "Anténa"},
                        {1, kNan, "Výstup"},
                        {kNan, 50.0, "Zásuvka"},
                        {kInf, 50.0, "Zásuvka 2"}}},
                      {{0}},
                      {"Anténa"}},
        // The last outlet of each line: its label stays where another line has a point.
        NonFiniteCase{"terminalMinusInf",
                      {{{0, 60, "Anténa"}, {1, 90, "Výstup"}, {2, 50, "Z1"}, {3, -kInf, "Z2"}},
                       {{0, 61, "Anténa"}, {1, 91, "Výstup"}, {2, -kInf, "Z1"}}},
                      {{0, 1, 2}, {0, 1}},
                      {"Anténa", "Výstup", "Z1"}},
        NonFiniteCase{"huge",
                      {{{0, 60, "Anténa"}, {1, 1e308, "Výstup"}, {2, 0.9e308, "Zásuvka"}}},
                      {{0, 1, 2}},
                      {"Anténa", "Výstup", "Zásuvka"}},
        NonFiniteCase{"largestDoubleOnly",
                      {{{0, DBL_MAX, "Anténa"}, {1, DBL_MAX, "Výstup"}}},
                      {{0, 1}},
                      {"Anténa", "Výstup"}},
        NonFiniteCase{"hugeOfBothSigns",
                      {{{0, 1e308, "Anténa"}, {1, -1e308, "Výstup"}, {2, 60, "Zásuvka"}}},
                      {{0, 1, 2}},
                      {"Anténa", "Výstup", "Zásuvka"},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

// After a chart of huge values the axis fits small ones again, and the other way.
TEST_F(ChartControl, TheLeftAxisRefitsBetweenHugeAndSmallValues) {
    for (double top : {95.0, 1e308, 95.0, -1e300}) {
        SCOPED_TRACE(top);
        if (chart->SeriesCount() > 0)
            chart->DeleteSeries(0);
        vcl::TLineSeries* s = chart->AddLineSeries();
        s->AddXY(0, 60, "A");
        s->AddXY(1, top, "B");
        Shown();
        EXPECT_LE(chart->LeftMinimum(), std::min(60.0, top));
        EXPECT_GE(chart->LeftMaximum(), std::max(60.0, top));
        ExpectReadableLeftLabels();
    }
    EXPECT_GT(chart->LeftMinimum(), -1.1e300);
}

// Value marks of several lines through the same x stack above the points: each mark's
// text stays readable, with nothing of another mark or of a connector drawn over it.
struct StackCase {
    const char* name;
    int lines;
    int xs;
    double spread;  // between the lines at one x, dB
};
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class StackedMarks : public ChartControl, public testing::WithParamInterface<StackCase> {};

// A pixel of a mark's inside: its fill, its black text, or a blend of the two.
bool MarkInk(QRgb p) {
    const double shade = qRed(p) / 255.0;
    return std::abs(qGreen(p) - qRed(p)) <= 12 && std::abs(qBlue(p) - 225.0 * shade) <= 12;
}

TEST_P(StackedMarks, NeverCoverEachOthersText) {
    const StackCase& c = GetParam();
    const vcl::TColor colours[] = {vcl::clRed,    vcl::clBlue,  vcl::clGreen,
                                   vcl::clMaroon, vcl::clOlive, vcl::clLime};
    for (int l = 0; l < c.lines; ++l) {
        vcl::TLineSeries* s = chart->AddLineSeries();
        s->SetMarksVisible(true);
        s->SetSeriesColor(colours[l % 6]);
        for (int x = 0; x < c.xs; ++x)
            s->AddXY(x, 78.28 - 1.3 * x + c.spread * l, "Zásuvka č." + QString::number(x + 1));
    }
    const QImage image = Shown();
    const std::vector<QRectF> boxes = chart->MarkBoxes();
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.lines * c.xs));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
        const QRect inside = boxes[i].adjusted(2, 2, -2, -2).toAlignedRect() & image.rect();
        int foreign = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                foreign += MarkInk(image.pixel(x, y)) ? 0 : 1;
        EXPECT_EQ(foreign, 0) << "mark " << i << " at " << boxes[i].x() << ", " << boxes[i].y();
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, StackedMarks,
                         testing::Values(StackCase{"sixProgrammesTenOutlets", 6, 12, 0.12},
                                         StackCase{"twoCloseLines", 2, 4, 0.3},
                                         StackCase{"linesApart", 3, 4, 8.0},
                                         StackCase{"moreMarksThanNearbyPlaces", 14, 2, 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
