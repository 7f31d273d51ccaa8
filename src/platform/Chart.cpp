#include "platform/Chart.h"

#include "platform/SysUtils.h"

#include <QCategoryAxis>
#include <QFontMetrics>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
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

// Where a mark may go: first just above its point, then higher, then below.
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
    left_ = new QValueAxis(c);
    left_->setMinorTickCount(0);
    left_->setLabelFormat("%.0f");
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
    const double xMin = any ? ticks.front().first - kXMargin : 0.0;
    const double xMax = any ? ticks.back().first + kXMargin : 1.0;
    if (bottomLabels_ != labels || bottom_->min() != xMin || bottom_->max() != xMax) {
        bottomLabels_ = labels;
        for (const QString& l : bottom_->categoriesLabels())
            bottom_->remove(l);
        bottom_->setStartValue(xMin);
        const bool dense = shown.size() > kDenseTicks;
        for (const auto& t : shown)
            bottom_->append(dense ? WrappedLabel(t.second) : t.second, t.first);
        bottom_->setRange(xMin, xMax);
    }
    const double low = any ? minY - kYMarginBelow : 0.0;
    const double high = any ? maxY + kYMarginAbove : 100.0;
    // Ticks on round values, at most kMaxYTicks of them.
    double step = kYStep;
    while ((std::ceil(high / step) - std::floor(low / step)) + 1 > kMaxYTicks)
        step *= 2.0;
    const double yMin = std::floor(low / step) * step;
    const double yMax = std::ceil(high / step) * step;
    if (left_->min() != yMin || left_->max() != yMax) {
        left_->setRange(yMin, yMax);
        left_->setTickCount(static_cast<int>(std::lround((yMax - yMin) / step)) + 1);
    }
}

void TChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(MarkFont(font()));
    std::vector<Mark> placed;
    for (TLineSeries* s : series_)
        if (s->MarksVisible())
            DrawMarks(painter, s, placed);
    painter->restore();
}

void TChart::DrawMarks(QPainter* painter, TLineSeries* s, std::vector<Mark>& placed) {
    const QFontMetricsF metrics(painter->font());
    for (int i = 0; i < s->Count(); ++i) {
        const QPointF at = chart()->mapToScene(chart()->mapToPosition(s->at(i), s));
        const QString text = MarkText(s->YValue(i));
        // The same value at the same place is shown once.
        const bool shown = std::any_of(placed.begin(), placed.end(), [&](const Mark& m) {
            return m.text == text && QLineF(m.at, at).length() < 1.0;
        });
        if (shown)
            continue;
        const QSizeF size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
        QRectF box;
        for (int t = 0; t < 2 * kMarkTries && box.isNull(); ++t) {
            const double dy = kMarkGap + (t % kMarkTries) * (size.height() + 1);
            const double top = t < kMarkTries ? at.y() - dy - size.height() : at.y() + dy;
            const QRectF candidate(QPointF(at.x() - size.width() / 2, top), size);
            const bool free = std::none_of(placed.begin(), placed.end(), [&](const Mark& m) {
                return m.box.intersects(candidate);
            });
            if (free)
                box = candidate;
        }
        if (box.isNull())
            box =
                QRectF(QPointF(at.x() - size.width() / 2, at.y() - kMarkGap - size.height()), size);
        placed.push_back({box, at, text});
        painter->setPen(QPen(ToQColor(s->SeriesColor()), 1));
        painter->drawLine(at, QPointF(at.x(), box.top() > at.y() ? box.top() : box.bottom()));
        painter->setBrush(QColor(255, 255, 225));
        painter->drawRect(box);
        painter->setPen(Qt::black);
        painter->drawText(box, Qt::AlignCenter, text);
    }
}

}  // namespace vcl
