#pragma once
// The chart control: line series owned by the chart, points added as (x, y, label)
// in order, value marks on every point, the bottom axis labelled by the points'
// labels. Series colours are the class library's BGR values.
#include "platform/Colors.h"

#include <QLineSeries>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QFontMetricsF;
class QValueAxis;
QT_END_NAMESPACE

namespace vcl {

class TChart;

class TLineSeries : public QLineSeries {
    Q_OBJECT
public:
    void SetSeriesColor(TColor color);
    TColor SeriesColor() const { return color_; }
    // Each point shows its value when the marks are visible.
    void SetMarksVisible(bool visible);
    bool MarksVisible() const { return marksVisible_; }
    // Points are expected in the order of increasing x. A point whose x or y is not
    // finite cannot be drawn: it is left out, label and all.
    void AddXY(double x, double y, const QString& label);
    // The points the series holds, each with its label.
    int Count() const { return static_cast<int>(count()); }
    double XValue(int i) const { return at(i).x(); }
    double YValue(int i) const { return at(i).y(); }
    QString Label(int i) const { return labels_[static_cast<std::size_t>(i)]; }

private:
    friend class TChart;
    explicit TLineSeries(TChart* chart);
    TChart* owner_;
    TColor color_ = clRed;
    bool marksVisible_ = false;
    std::vector<QString> labels_;
};

class TChart : public QChartView {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent);

    // A new line series, owned by the chart and shown on it.
    TLineSeries* AddLineSeries();
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TLineSeries* Series(int i) const { return series_[static_cast<std::size_t>(i)]; }
    // Destroys series i; the series after it move down by one.
    void DeleteSeries(int i);

    void SetLeftAxisTitle(const QString& title);
    QString LeftAxisTitle() const;
    // The chart's title text, kept but not shown.
    void SetTitleText(const QString& text) { titleText_ = text; }
    QString TitleText() const { return titleText_; }

    // The axes' ranges and the bottom axis' labels, as they are fitted to the points.
    double BottomMinimum() const;
    double BottomMaximum() const;
    double LeftMinimum() const;
    double LeftMaximum() const;
    QStringList BottomLabels() const;

    // The text of a value mark.
    static QString MarkText(double value);
    // The boxes of the value marks as the chart draws them now, in its own coordinates.
    std::vector<QRectF> MarkBoxes() const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TLineSeries;
    // A value mark as drawn: its box, the point it belongs to, its text and colour.
    struct Mark {
        QRectF box;
        QPointF at;
        QString text;
        QColor colour;
    };
    void ScheduleFit();
    void EnsureFitted() const;
    void FitAxes() const;
    void FitBottomAxis(std::vector<std::pair<double, QString>> ticks) const;
    void FitLeftAxis(double low, double high) const;
    // The marks of every series that shows them, in scene coordinates.
    std::vector<Mark> LayOutMarks(const QFontMetricsF& metrics) const;
    void AddMarks(TLineSeries* series, const QFontMetricsF& metrics,
                  std::vector<Mark>& placed) const;
    // The first free place above the point, else below it, else higher above it.
    static QRectF PlaceMark(const QPointF& at, const QSizeF& size, const std::vector<Mark>& placed);

    std::vector<TLineSeries*> series_;
    QValueAxis* left_;
    QCategoryAxis* bottom_;
    mutable QStringList bottomLabels_;  // as the points name them, before any wrapping
    mutable bool fitPending_ = false;
    QString titleText_;
};

}  // namespace vcl
