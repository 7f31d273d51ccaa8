#include "platform/Chart.h"

#include "platform/SysUtils.h"

#include <QCategoryAxis>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace vcl {

namespace {

// The axes leave room around the points: half a step left and right, a few dB
// below and more above, where the marks sit.
constexpr double kXMargin = 0.5;
constexpr double kYStep = 5.0;
constexpr double kYMarginBelow = 2.0;
constexpr double kYMarginAbove = 6.0;
constexpr int kMaxYTicks = 12;
// The tick step is never finer than this part of the values' size, so that the ticks
// stay apart where the doubles are coarse.
constexpr double kFinestStep = 0x1p-40;

// Where a mark may go: first just above its point, then higher, then below, and
// when all those are taken, higher still.
constexpr int kMarkGap = 6;
constexpr int kMarkTries = 6;

// With many points the long labels of the bottom axis are wrapped onto short lines,
// so that neighbours do not run into each other.
constexpr std::size_t kDenseTicks = 6;
constexpr int kWrapWidth = 9;

QString WrappedLabel(const QString& label) {
    QStringList lines;
    for (const QString& word : label.split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.back().size() + 1 + word.size() <= kWrapWidth)
            lines.back() += ' ' + word;
        else
            lines << word;
    }
    return lines.join("<br>");
}

QFont MarkFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(10);
    return font;
}

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// In doubles: with a fine step on a huge range the count is beyond any int.
double TickCount(double low, double high, double step) {
    return std::ceil(high / step) - std::floor(low / step) + 1;
}

struct YRange {
    double min;
    double max;
    double step;
};

// Ticks on round values, at most kMaxYTicks of them. The ends and the span of the
// range stay finite also for values near the largest doubles: there the range is cut
// to the values themselves, and where even they span more than a double holds, to
// the middle half of the doubles.
YRange FitYRange(double low, double high) {
    const double size = std::max(std::abs(low), std::abs(high));
    double step = kYStep;
    while (step < size * kFinestStep || TickCount(low, high, step) > kMaxYTicks)
        step *= 2.0;
    YRange r{std::max(std::floor(low / step) * step, -DBL_MAX),
             std::min(std::ceil(high / step) * step, DBL_MAX), step};
    if (r.max <= r.min) {
        // One value on a tick, where the margins vanish in rounding.
        if (r.min > 0.0)
            r.min = r.max - step;
        else
            r.max = r.min + step;
    }
    if (!std::isfinite(r.max - r.min))
        r.min = low, r.max = high;
    if (!std::isfinite(r.max - r.min))
        r.min = std::max(low, -DBL_MAX / 2), r.max = std::min(high, DBL_MAX / 2);
    return r;
}

// Where mark t of a point may go: kMarkTries places above it, as many below it, then
// further up.
QRectF MarkSlot(const QPointF& at, const QSizeF& size, int t) {
    const bool below = t >= kMarkTries && t < 2 * kMarkTries;
    const int rank = t < kMarkTries ? t : t - kMarkTries;
    const double dy = kMarkGap + rank * (size.height() + 1);
    const double top = below ? at.y() + dy : at.y() - dy - size.height();
    return QRectF(QPointF(at.x() - size.width() / 2, top), size);
}

}  // namespace

TLineSeries::TLineSeries(TChart* chart) : QLineSeries(chart->chart()), owner_(chart) {
    setPointsVisible(true);
    setMarkerSize(5.0);
    SetSeriesColor(color_);
}

void TLineSeries::SetSeriesColor(TColor color) {
    color_ = color;
    QPen p = pen();
    p.setColor(ToQColor(color));
    p.setWidth(2);
    setPen(p);
    setColor(ToQColor(color));
    owner_->viewport()->update();
}

void TLineSeries::SetMarksVisible(bool visible) {
    marksVisible_ = visible;
    owner_->viewport()->update();
}

void TLineSeries::AddXY(double x, double y, const QString& label) {
    if (!Finite(x, y))
        return;
    owner_->ScheduleFit();
    labels_.push_back(label);
    append(x, y);
}

TChart::TChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->legend()->hide();
    c->setTitle(QString());
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    c->setMargins(QMargins(2, 6, 6, 0));
    c->setAnimationOptions(QChart::NoAnimation);
    QLocale czech(QLocale::Czech);
    czech.setNumberOptions(QLocale::OmitGroupSeparator);
    c->setLocale(czech);
    c->setLocalizeNumbers(true);
    left_ = new QValueAxis(c);
    left_->setMinorTickCount(0);
    // Whole numbers, and a short form with an exponent for very large ones. Ticks at a
    // step from 0: Qt's fixed tick count multiplies the span, which overflows near the
    // largest doubles.
    left_->setLabelFormat("%.6g");
    left_->setTickType(QValueAxis::TicksDynamic);
    left_->setTickAnchor(0.0);
    bottom_ = new QCategoryAxis(c);
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setTruncateLabels(false);
    c->addAxis(left_, Qt::AlignLeft);
    c->addAxis(bottom_, Qt::AlignBottom);
    FitAxes();
}

TLineSeries* TChart::AddLineSeries() {
    auto* s = new TLineSeries(this);
    chart()->addSeries(s);
    s->attachAxis(bottom_);
    s->attachAxis(left_);
    series_.push_back(s);
    return s;
}

void TChart::DeleteSeries(int i) {
    if (i < 0 || i >= SeriesCount())
        return;
    TLineSeries* s = series_[static_cast<std::size_t>(i)];
    series_.erase(series_.begin() + i);
    chart()->removeSeries(s);
    delete s;
    ScheduleFit();
}

void TChart::SetLeftAxisTitle(const QString& title) { left_->setTitleText(title); }
QString TChart::LeftAxisTitle() const { return left_->titleText(); }

double TChart::BottomMinimum() const {
    EnsureFitted();
    return bottom_->min();
}
double TChart::BottomMaximum() const {
    EnsureFitted();
    return bottom_->max();
}
double TChart::LeftMinimum() const {
    EnsureFitted();
    return left_->min();
}
double TChart::LeftMaximum() const {
    EnsureFitted();
    return left_->max();
}
QStringList TChart::BottomLabels() const {
    EnsureFitted();
    return bottomLabels_;
}

// A rebuild adds many points: the axes are fitted once, before the next paint.
void TChart::ScheduleFit() {
    if (fitPending_)
        return;
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { EnsureFitted(); }, Qt::QueuedConnection);
}

void TChart::EnsureFitted() const {
    if (!fitPending_)
        return;
    fitPending_ = false;
    FitAxes();
}

void TChart::paintEvent(QPaintEvent* event) {
    EnsureFitted();
    QChartView::paintEvent(event);
}

QString TChart::MarkText(double value) { return FormatFloat00(value); }

void TChart::FitAxes() const {
    // The first label given for an x names it; the points come in increasing x.
    std::vector<std::pair<double, QString>> ticks;
    double minY = 0.0, maxY = 0.0;
    bool any = false;
    for (const TLineSeries* s : series_) {
        for (int i = 0; i < s->Count(); ++i) {
            const double x = s->XValue(i), y = s->YValue(i);
            minY = any ? std::min(minY, y) : y;
            maxY = any ? std::max(maxY, y) : y;
            any = true;
            const bool known = std::any_of(ticks.begin(), ticks.end(),
                                           [x](const auto& t) { return t.first == x; });
            if (!known)
                ticks.emplace_back(x, s->Label(i));
        }
    }
    FitBottomAxis(ticks);
    FitLeftAxis(any ? minY - kYMarginBelow : 0.0, any ? maxY + kYMarginAbove : 100.0);
}

void TChart::FitBottomAxis(std::vector<std::pair<double, QString>> ticks) const {
    std::sort(ticks.begin(), ticks.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The axis wants distinct labels: a repeated one is left out.
    QStringList labels;
    std::vector<std::pair<double, QString>> shown;
    for (const auto& t : ticks) {
        if (labels.contains(t.second))
            continue;
        labels << t.second;
        shown.push_back(t);
    }
    const double xMin = ticks.empty() ? 0.0 : ticks.front().first - kXMargin;
    const double xMax = ticks.empty() ? 1.0 : ticks.back().first + kXMargin;
    if (bottomLabels_ == labels && bottom_->min() == xMin && bottom_->max() == xMax)
        return;
    bottomLabels_ = labels;
    for (const QString& l : bottom_->categoriesLabels())
        bottom_->remove(l);
    bottom_->setStartValue(xMin);
    const bool dense = shown.size() > kDenseTicks;
    for (const auto& t : shown)
        bottom_->append(dense ? WrappedLabel(t.second) : t.second, t.first);
    bottom_->setRange(xMin, xMax);
}

void TChart::FitLeftAxis(double low, double high) const {
    const YRange r = FitYRange(low, high);
    if (left_->min() == r.min && left_->max() == r.max && left_->tickInterval() == r.step)
        return;
    // Qt lays the ticks out after each change: a coarser step goes first, so that the
    // old range never gets the new fine step nor the new range the old fine one.
    const bool coarser = r.step > left_->tickInterval();
    if (coarser)
        left_->setTickInterval(r.step);
    left_->setRange(r.min, r.max);
    if (!coarser)
        left_->setTickInterval(r.step);
}

void TChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QFont font = MarkFont(this->font());
    painter->setFont(font);
    const std::vector<Mark> marks = LayOutMarks(QFontMetricsF(font));
    // All connectors before any box: the connector of a stacked mark runs under the
    // marks below it, never across their text.
    for (const Mark& m : marks) {
        const double end = m.box.top() > m.at.y() ? m.box.top() : m.box.bottom();
        painter->setPen(QPen(m.colour, 1));
        painter->drawLine(m.at, QPointF(m.at.x(), end));
    }
    painter->setBrush(QColor(255, 255, 225));
    for (const Mark& m : marks) {
        painter->setPen(QPen(m.colour, 1));
        painter->drawRect(m.box);
        painter->setPen(Qt::black);
        painter->drawText(m.box, Qt::AlignCenter, m.text);
    }
    painter->restore();
}

std::vector<QRectF> TChart::MarkBoxes() const {
    EnsureFitted();
    const QPointF offset = viewport()->pos() + mapFromScene(QPointF(0.0, 0.0));
    std::vector<QRectF> boxes;
    for (const Mark& m : LayOutMarks(QFontMetricsF(MarkFont(font()))))
        boxes.push_back(m.box.translated(offset));
    return boxes;
}

std::vector<TChart::Mark> TChart::LayOutMarks(const QFontMetricsF& metrics) const {
    std::vector<Mark> placed;
    for (TLineSeries* s : series_)
        if (s->MarksVisible())
            AddMarks(s, metrics, placed);
    return placed;
}

void TChart::AddMarks(TLineSeries* s, const QFontMetricsF& metrics,
                      std::vector<Mark>& placed) const {
    // A point beyond the reach of the axes shows no mark.
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea()).adjusted(-1, -1, 1, 1);
    for (int i = 0; i < s->Count(); ++i) {
        const QPointF at = chart()->mapToScene(chart()->mapToPosition(s->at(i), s));
        if (!Finite(at.x(), at.y()) || !plot.contains(at))
            continue;
        const QString text = MarkText(s->YValue(i));
        // The same value at the same place is shown once.
        const bool shown = std::any_of(placed.begin(), placed.end(), [&](const Mark& m) {
            return m.text == text && QLineF(m.at, at).length() < 1.0;
        });
        if (shown)
            continue;
        const QSizeF size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
        placed.push_back({PlaceMark(at, size, placed), at, text, ToQColor(s->SeriesColor())});
    }
}

QRectF TChart::PlaceMark(const QPointF& at, const QSizeF& size, const std::vector<Mark>& placed) {
    // The marks are of one height: a placed box overlaps at most two of the places
    // above the point, so one of the places tried is free.
    const int tries = 2 * kMarkTries + 2 * static_cast<int>(placed.size()) + 1;
    QRectF box;
    for (int t = 0; t < tries; ++t) {
        box = MarkSlot(at, size, t);
        const bool free = std::none_of(placed.begin(), placed.end(),
                                       [&](const Mark& m) { return m.box.intersects(box); });
        if (free)
            break;
    }
    return box;
}

}  // namespace vcl
