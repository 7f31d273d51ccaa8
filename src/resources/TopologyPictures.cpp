#include "resources/TopologyPictures.h"

#include "pages/CableRuns.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// ---- drawing kit --------------------------------------------------------------------

// White is the background and the transparent colour of every picture (their
// bottom-left pixel), so nothing that must show is drawn in pure white.
const QColor kBackground(255, 255, 255);
const QColor kOutline(70, 62, 52);
const QColor kFront(240, 232, 216);
const QColor kRoof(214, 202, 182);
const QColor kBasement(224, 216, 200);
const QColor kFloorLine(220, 208, 188);
const QColor kGround(110, 140, 80);
const QColor kTrunk(30, 30, 30);
const QColor kDuctEdge(150, 150, 150);
const QColor kDuct(246, 247, 250);
const QColor kOutletEdge(40, 40, 40);
const QColor kOutletFill(255, 232, 120);
const QColor kPartEdge(20, 50, 130);
const QColor kPartFill(205, 225, 250);
const QColor kHeadEndFill(200, 200, 204);
const QColor kMast(90, 90, 90);
const QColor kCableEdge(110, 0, 0);
const QColor kCable(205, 30, 30);

// The cable tile fills one step of a run in either direction: 16 px up a riser,
// 14 px along a floor.
constexpr int kTileStepUp = 16;
constexpr int kTileStepAcross = 14;
constexpr int kTileWidth = kTileStepAcross;
constexpr int kTileHeight = kTileStepUp;

QImage BlankPicture(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(kBackground);
    return img;
}

QImage CableTile() {
    QImage tile(kTileWidth, kTileHeight, QImage::Format_RGB32);
    tile.fill(kCableEdge);
    QPainter p(&tile);
    p.fillRect(1, 1, kTileWidth - 2, kTileHeight - 2, kCable);
    return tile;
}

void Block(QPainter& p, const QRect& r, const QColor& edge, const QColor& fill) {
    p.fillRect(r, edge);
    p.fillRect(r.adjusted(1, 1, -1, -1), fill);
}

// A straight horizontal or vertical cable from a to b, `width` px across, centred on
// the points so that the segments of a path meet squarely.
void Wire(QPainter& p, QPoint a, QPoint b, int width, const QColor& colour) {
    const int before = width / 2;
    const QPoint lo(std::min(a.x(), b.x()) - before, std::min(a.y(), b.y()) - before);
    const QPoint hi(std::max(a.x(), b.x()) - before + width - 1,
                    std::max(a.y(), b.y()) - before + width - 1);
    p.fillRect(QRect(lo, hi), colour);
}

// 5 x 7 letters, drawn pixel by pixel so that they stay sharp at this size.
void Glyph(QPainter& p, char letter, int left, int top, const QColor& colour) {
    static const char* const kR[7] = {"XXXX.", "X...X", "X...X", "XXXX.",
                                      "X.X..", "X..X.", "X...X"};
    static const char* const kO[7] = {".XXX.", "X...X", "X...X", "X...X",
                                      "X...X", "X...X", ".XXX."};
    const char* const* rows = letter == 'R' ? kR : kO;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[y][x] == 'X')
                p.fillRect(left + x, top + y, 1, 1, colour);
}

// A splitter ("R") or a tap ("O"): a square of `size` px (9 or 11) centred on the point.
void Part(QPainter& p, QPoint centre, char letter, int size) {
    const int half = size / 2;
    Block(p, QRect(centre.x() - half, centre.y() - half, size, size), kPartEdge, kPartFill);
    Glyph(p, letter, centre.x() - 2, centre.y() - 3, kPartEdge);
}

void Outlet(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kOutletEdge, 1));
    p.setBrush(kOutletFill);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// The front face and, above it, the flat roof receding towards the middle.
void Building(QPainter& p, const QRect& front, int roofDepth, int roofInset) {
    const QPolygon roof({front.topLeft(), QPoint(front.left() + roofInset, front.top() - roofDepth),
                         QPoint(front.right() - roofInset, front.top() - roofDepth),
                         front.topRight()});
    p.setPen(kOutline);
    p.setBrush(kRoof);
    p.drawPolygon(roof);
    Block(p, front, kOutline, kFront);
}

void Basement(QPainter& p, const QRect& r) { p.fillRect(r.adjusted(1, 1, -1, -1), kBasement); }

void FloorLine(QPainter& p, int x1, int x2, int y) {
    p.fillRect(x1, y, x2 - x1 + 1, 1, kFloorLine);
}

// The head-end amplifier: a box with the amplifier's triangle pointing down the trunk.
void HeadEnd(QPainter& p, const QRect& r) {
    Block(p, r, kOutline, kHeadEndFill);
    const int cx = r.center().x(), quarter = r.width() / 4;
    const QPolygon triangle({QPoint(cx - quarter, r.top() + 3), QPoint(cx + quarter, r.top() + 3),
                             QPoint(cx, r.bottom() - 3)});
    p.setPen(kTrunk);
    p.setBrush(kTrunk);
    p.drawPolygon(triangle);
}

// A mast with three antennas of `boom` px, elements shortening towards the front.
void Antenna(QPainter& p, int x, int baseY, int topY, int boom) {
    Wire(p, {x, baseY}, {x, topY}, 2, kMast);
    const int spacing = boom * 2 / 3;
    for (int k = 0; k < 3; ++k) {
        const int y = topY + 3 + spacing * k;
        if (y + boom / 6 >= baseY)
            break;
        Wire(p, {x - boom / 2, y}, {x + boom / 2, y}, 1, kMast);
        for (int e = 0; e < 6; ++e) {
            const int ex = x - boom / 2 + 1 + e * (boom - 2) / 5;
            const int h = std::max(1, boom / 6 * (8 - e) / 8);
            Wire(p, {ex, y - h}, {ex, y + h}, 1, kMast);
        }
    }
}

// One cable per outlet from ports side by side below `port`: down to a level of its
// own, across and down to its outlet. The outer outlets take the upper levels, so no
// two cables cross. The outlets must be ordered by x.
void StarCables(QPainter& p, QPoint port, int levelTop, int step,
                const std::vector<QPoint>& outlets, double radius) {
    const int n = int(outlets.size());
    for (int i = 0; i < n; ++i) {
        const QPoint o = outlets[i];
        const int px = port.x() + step * i - step * (n - 1) / 2;
        const int rank = o.x() < px ? i : n - 1 - i;
        const int level = o.x() == px ? port.y() : levelTop + step * rank;
        const int top = o.y() - int(radius);
        Wire(p, {px, port.y()}, {px, level}, 1, kCable);
        Wire(p, {px, level}, {o.x(), level}, 1, kCable);
        Wire(p, {o.x(), level}, {o.x(), top}, 1, kCable);
    }
    for (QPoint o : outlets)
        Outlet(p, {o.x() + 0.5, o.y() + 0.5}, radius);
}

// ---- topology pictures --------------------------------------------------------------

constexpr int kWidth = 361;
constexpr int kHeight = 485;

constexpr const auto& kTapAxes = kVerticalTapAxes;
constexpr const auto& kSplitterAxes = kVerticalSplitterAxes;
constexpr int kTapStart = kTapRiserStart;
constexpr int kSplitterStart = kSplitterRiserStart;
constexpr int kFirstFloorRow = kHorizontalFirstRow;
constexpr int kFloorStep = kHorizontalRowStep;

// A branch grows by one tile per outlet beyond the first, up to ten outlets.
constexpr int kSlots = 9;
constexpr int kOutletSlots = kSlots + 1;

enum class Run { Up, Left, Right };

struct Branch {
    Run run;
    int axis;   // x of a riser, y of a horizontal run
    int start;  // the running coordinate of the first tile
};

QPoint SlotCorner(const Branch& b, int i) {
    switch (b.run) {
    case Run::Up: return {b.axis, b.start - kTileStepUp * i};
    case Run::Left: return {b.start - kTileStepAcross * i, b.axis};
    case Run::Right: return {b.start + kTileStepAcross * i, b.axis};
    }
    return {};
}

// Outlet j sits where tile j - 1 ends and tile j begins: beside a riser, below a run.
QPointF OutletCentre(const Branch& b, int j) {
    switch (b.run) {
    case Run::Up:
        return {b.axis + kTileWidth + 4.5, double(b.start + kTileHeight - kTileStepUp * j)};
    case Run::Left:
        return {double(b.start + kTileWidth - kTileStepAcross * j), b.axis + kTileHeight + 4.5};
    case Run::Right: return {double(b.start + kTileStepAcross * j), b.axis + kTileHeight + 4.5};
    }
    return {};
}

// The empty duct of a branch, one slot per tile, with its ten outlets.
void Duct(QPainter& p, const Branch& b) {
    for (int i = 0; i < kSlots; ++i)
        Block(p, QRect(SlotCorner(b, i), QSize(kTileWidth, kTileHeight)), kDuctEdge, kDuct);
    for (int j = 0; j < kOutletSlots; ++j)
        Outlet(p, OutletCentre(b, j), 4.0);
}

// The cable of every slot, as the overview pictures show the network in full.
void CableAllSlots(QPainter& p, const std::vector<Branch>& branches) {
    const QImage tile = CableTile();
    for (const Branch& b : branches)
        for (int i = 0; i < kSlots; ++i)
            p.drawImage(SlotCorner(b, i), tile);
}

int RiserCentre(int axis) { return axis + kTileWidth / 2; }

// Roof: the head-end in the middle of the roof above the shaft, the antenna mast to its left.
void Roof(QPainter& p, int roofLine, int shaftX, int mastTop) {
    const int onRoof = roofLine - 6;
    const QRect headEnd(shaftX - 13, onRoof - 16, 26, 16);
    Antenna(p, 96, roofLine - 11, mastTop, 36);
    Wire(p, {96, roofLine - 11}, {headEnd.left(), roofLine - 11}, 1, kTrunk);
    HeadEnd(p, headEnd);
}

// ---- risers -------------------------------------------------------------------------

enum class Feed { Taps, Splitters, Direct };

struct RiserPlan {
    std::vector<int> axes;
    int start;
    int shaftX;
    Feed feed;
};

// Floors of 16 px, one outlet of each riser in the middle of each floor.
struct RiserFrame {
    int roofLine, ground, bottom;
};

RiserFrame FrameFor(int start) {
    const int ground = start + kTileHeight + 8;
    return {ground - 16 * kOutletSlots, ground, ground + 35};
}

void RiserBuilding(QPainter& p, const RiserFrame& f) {
    Building(p, QRect(QPoint(4, f.roofLine), QPoint(356, f.bottom)), 22, 30);
    Basement(p, QRect(QPoint(4, f.ground), QPoint(356, f.bottom)));
    for (int y = f.ground - 16; y > f.roofLine; y -= 16)
        FloorLine(p, 5, 355, y);
    Wire(p, {0, f.ground}, {kWidth - 1, f.ground}, 1, kGround);
}

// A line in the basement with a tap under each riser; a splitter where the trunk
// joins it between risers on both sides.
void TapFeeds(QPainter& p, const RiserPlan& plan, const RiserFrame& f) {
    const int line = f.ground + 14;
    int lo = plan.shaftX, hi = plan.shaftX;
    for (int axis : plan.axes) {
        lo = std::min(lo, RiserCentre(axis));
        hi = std::max(hi, RiserCentre(axis));
    }
    Wire(p, {lo, line}, {hi, line}, 2, kTrunk);
    Wire(p, {plan.shaftX, f.roofLine - 6}, {plan.shaftX, line}, 2, kTrunk);
    for (int axis : plan.axes) {
        Wire(p, {RiserCentre(axis), line}, {RiserCentre(axis), plan.start + kTileHeight}, 2,
             kTrunk);
        Part(p, {RiserCentre(axis), line}, 'O', 11);
    }
    if (lo < plan.shaftX && hi > plan.shaftX)
        Part(p, {plan.shaftX, line}, 'R', 11);
}

// Neighbouring risers form a group fed by a splitter of its own; a main splitter
// under the trunk feeds the groups.
void SplitterFeeds(QPainter& p, const RiserPlan& plan, const RiserFrame& f) {
    const int groupLine = f.ground + 12, mainLine = f.ground + 26;
    std::vector<std::vector<int>> groups;
    for (int axis : plan.axes) {
        if (groups.empty() || axis - groups.back().back() > 35)
            groups.emplace_back();
        groups.back().push_back(axis);
    }
    std::vector<int> joins;
    std::vector<QPoint> splitters;
    for (const auto& g : groups) {
        const int first = RiserCentre(g.front()), last = RiserCentre(g.back());
        if (g.size() == 1) {
            Wire(p, {first, mainLine}, {first, plan.start + kTileHeight}, 2, kTrunk);
            joins.push_back(first);
            continue;
        }
        const int centre = (first + last) / 2;
        Wire(p, {first, groupLine}, {last, groupLine}, 2, kTrunk);
        for (int axis : g)
            Wire(p, {RiserCentre(axis), groupLine}, {RiserCentre(axis), plan.start + kTileHeight},
                 2, kTrunk);
        Wire(p, {centre, groupLine}, {centre, mainLine}, 2, kTrunk);
        splitters.push_back({centre, groupLine});
        joins.push_back(centre);
    }
    const auto [lo, hi] = std::minmax_element(joins.begin(), joins.end());
    Wire(p, {std::min(*lo, plan.shaftX), mainLine}, {std::max(*hi, plan.shaftX), mainLine}, 2,
         kTrunk);
    Wire(p, {plan.shaftX, f.roofLine - 6}, {plan.shaftX, mainLine}, 2, kTrunk);
    if (joins.size() > 1)
        splitters.push_back({plan.shaftX, mainLine});
    for (QPoint s : splitters)
        Part(p, s, 'R', 11);
}

void DirectFeed(QPainter& p, const RiserPlan& plan, const RiserFrame& f) {
    const int line = f.ground + 14, x = RiserCentre(plan.axes.front());
    Wire(p, {plan.shaftX, f.roofLine - 6}, {plan.shaftX, line}, 2, kTrunk);
    Wire(p, {plan.shaftX, line}, {x, line}, 2, kTrunk);
    Wire(p, {x, line}, {x, plan.start + kTileHeight}, 2, kTrunk);
}

QImage RiserPicture(const RiserPlan& plan, bool cabled) {
    QImage img = BlankPicture(kWidth, kHeight);
    QPainter p(&img);
    const RiserFrame f = FrameFor(plan.start);
    RiserBuilding(p, f);
    std::vector<Branch> branches;
    for (int axis : plan.axes)
        branches.push_back({Run::Up, axis, plan.start});
    for (const Branch& b : branches)
        Duct(p, b);
    switch (plan.feed) {
    case Feed::Taps: TapFeeds(p, plan, f); break;
    case Feed::Splitters: SplitterFeeds(p, plan, f); break;
    case Feed::Direct: DirectFeed(p, plan, f); break;
    }
    Roof(p, f.roofLine, plan.shaftX, f.roofLine - 150);
    if (cabled)
        CableAllSlots(p, branches);
    return img;
}

RiserPlan VerticalPlan(const int (&table)[10][10], int n, int start, int shaftX, Feed feed) {
    RiserPlan plan{{}, start, shaftX, feed};
    plan.axes.assign(table[n - 1], table[n - 1] + n);
    return plan;
}

// ---- one riser with runs along the floors --------------------------------------------

QImage FloorRunPicture(int n, bool cabled) {
    QImage img = BlankPicture(kWidth, kHeight);
    QPainter p(&img);
    const int roofLine = kFirstFloorRow - 16, ground = kFirstFloorRow + 5 * kFloorStep - 16;
    Building(p, QRect(QPoint(4, roofLine), QPoint(356, ground + 8)), 22, 30);
    Basement(p, QRect(QPoint(4, ground), QPoint(356, ground + 8)));
    for (int f = 1; f < 5; ++f)
        FloorLine(p, 5, 355, kFirstFloorRow + kFloorStep * f - 16);
    Wire(p, {0, ground}, {kWidth - 1, ground}, 1, kGround);

    const int riser = RiserCentre(kSingleRiserAxis);
    const int floors = (n + 1) / 2;
    const int lastFeed = kFirstFloorRow + kFloorStep * (floors - 1) - 6;
    Wire(p, {riser, roofLine - 6}, {riser, lastFeed}, 2, kTrunk);
    std::vector<Branch> branches;
    for (int b = 1; b <= n; ++b) {
        const int row = kFirstFloorRow + kFloorStep * ((b - 1) / 2), feed = row - 6;
        const int mid = row + kTileHeight / 2;
        if (b % 2 == 1) {
            // Fed at its far end by the wall, the run comes back towards the riser.
            branches.push_back({Run::Right, row, kRightRunStart});
            Wire(p, {riser, feed}, {10, feed}, 2, kTrunk);
            Wire(p, {10, feed}, {10, mid}, 2, kTrunk);
            Wire(p, {10, mid}, {kRightRunStart - 1, mid}, 2, kTrunk);
        } else {
            branches.push_back({Run::Left, row, kLeftRunStart});
            const int end = kLeftRunStart + kTileWidth;
            Wire(p, {riser, feed}, {351, feed}, 2, kTrunk);
            Wire(p, {351, feed}, {351, mid}, 2, kTrunk);
            Wire(p, {351, mid}, {end + 1, mid}, 2, kTrunk);
        }
    }
    for (const Branch& b : branches)
        Duct(p, b);
    for (int f = 0; f < floors; ++f)
        Part(p, {riser, kFirstFloorRow + kFloorStep * f - 6}, 'O', 11);
    Roof(p, roofLine, riser, roofLine - 128);
    if (cabled)
        CableAllSlots(p, branches);
    return img;
}

QImage HorizontalPicture(int n, bool cabled) {
    if (n == 1)
        return RiserPicture({{kSingleRiserAxis}, kTapStart, 205, Feed::Direct}, cabled);
    return FloorRunPicture(n, cabled);
}

// ---- star ---------------------------------------------------------------------------

// Outlets spread across the building with a distinct x each, on floors in turn.
QImage StarPicture(int n) {
    QImage img = BlankPicture(kWidth, kHeight);
    QPainter p(&img);
    const int roofLine = 185, firstFloor = 256, floorHeight = 44,
              ground = firstFloor + 5 * floorHeight;
    Building(p, QRect(QPoint(4, roofLine), QPoint(356, ground + 6)), 22, 30);
    Basement(p, QRect(QPoint(4, ground), QPoint(356, ground + 6)));
    for (int f = 0; f < 5; ++f)
        FloorLine(p, 5, 355, firstFloor + floorHeight * f);
    Wire(p, {0, ground}, {kWidth - 1, ground}, 1, kGround);

    std::vector<QPoint> outlets;
    for (int i = 0; i < n; ++i) {
        const int x = n == 1 ? 180 : 16 + (328 * i + (n - 1) / 2) / (n - 1);
        outlets.push_back({x, firstFloor + 30 + floorHeight * (i % 5)});
    }
    const QRect distributor(140, 192, 81, 14);
    Wire(p, {180, roofLine - 6}, {180, distributor.top()}, 2, kTrunk);
    StarCables(p, {180, distributor.bottom() + 1}, distributor.bottom() + 7, 3, outlets, 4.0);
    Block(p, distributor, kPartEdge, kPartFill);
    Glyph(p, 'R', 178, 195, kPartEdge);
    Roof(p, roofLine, 180, roofLine - 128);
    return img;
}

// ---- page 0 -------------------------------------------------------------------------

constexpr double kSmallOutlet = 3.0;

void SmallRoof(QPainter& p, int roofLine, int roofDepth, int headEndX, int mastX) {
    const int onRoof = roofLine - roofDepth / 2;
    const QRect headEnd(headEndX - 11, onRoof - 11, 23, 13);
    Antenna(p, mastX, onRoof, 4, 18);
    Wire(p, {mastX, onRoof}, {headEnd.left(), onRoof}, 1, kTrunk);
    HeadEnd(p, headEnd);
}

void SmallRiser(QPainter& p, int x, int top, const int (&outletRows)[3]) {
    Wire(p, {x, top}, {x, outletRows[2]}, 2, kCable);
    for (int y : outletRows) {
        Wire(p, {x, y}, {x + 3, y}, 1, kCable);
        Outlet(p, {x + 6.5, y + 0.5}, kSmallOutlet);
    }
}

void SmallFloors(QPainter& p, const QRect& front, std::initializer_list<int> slabs) {
    for (int y : slabs)
        FloorLine(p, front.left() + 1, front.right() - 1, y);
}

// A line under the roof with splitters and taps in turn, each feeding a riser.
QImage VerticalTapChoice() {
    QImage img = BlankPicture(244, 165);
    QPainter p(&img);
    const QRect front(QPoint(8, 62), QPoint(235, 158));
    Building(p, front, 14, 18);
    SmallFloors(p, front, {80, 106, 132});
    const int rows[3] = {93, 119, 145};
    const int line = 70;
    Wire(p, {121, 56}, {121, line}, 2, kTrunk);
    Wire(p, {36, line}, {208, line}, 2, kTrunk);
    const int boxes[] = {36, 88, 156, 208};
    for (int i = 0; i < 4; ++i) {
        SmallRiser(p, boxes[i], line, rows);
        Part(p, {boxes[i], line}, i % 2 == 0 ? 'R' : 'O', 9);
    }
    SmallRoof(p, 62, 14, 121, 40);
    return img;
}

// One riser down the middle, a run both ways on each of three floors.
QImage HorizontalChoice() {
    QImage img = BlankPicture(235, 154);
    QPainter p(&img);
    const QRect front(QPoint(8, 58), QPoint(226, 147));
    Building(p, front, 13, 18);
    SmallFloors(p, front, {88, 118});
    const int riser = 117;
    Wire(p, {riser, 52}, {riser, 58 + 60 + 12}, 2, kTrunk);
    for (int f = 0; f < 3; ++f) {
        const int run = 58 + 30 * f + 12;
        Wire(p, {18, run}, {216, run}, 2, kCable);
        for (int x : {30, 58, 86, 148, 176, 204}) {
            Wire(p, {x, run}, {x, run + 4}, 1, kCable);
            Outlet(p, {x + 0.5, run + 7.5}, kSmallOutlet);
        }
        Part(p, {riser, run}, 'O', 9);
    }
    SmallRoof(p, 58, 13, riser, 40);
    return img;
}

// A central splitter feeding two splitters, each feeding three risers.
QImage VerticalSplitterChoice() {
    QImage img = BlankPicture(244, 165);
    QPainter p(&img);
    const QRect front(QPoint(8, 62), QPoint(235, 158));
    Building(p, front, 14, 18);
    SmallFloors(p, front, {80, 106, 132});
    const int rows[3] = {93, 119, 145};
    const int line = 70, bus = 77;
    Wire(p, {121, 56}, {121, line}, 2, kTrunk);
    Wire(p, {64, line}, {178, line}, 2, kTrunk);
    for (int centre : {64, 178}) {
        Wire(p, {centre, line}, {centre, bus}, 2, kTrunk);
        Wire(p, {centre - 28, bus}, {centre + 28, bus}, 2, kTrunk);
        for (int x : {centre - 28, centre, centre + 28})
            SmallRiser(p, x, bus, rows);
        Part(p, {centre, line}, 'R', 9);
    }
    Part(p, {121, line}, 'R', 9);
    SmallRoof(p, 62, 14, 121, 40);
    return img;
}

// A cable of its own from the head-end to each of six outlets.
QImage StarChoice() {
    QImage img = BlankPicture(156, 190);
    QPainter p(&img);
    const QRect front(QPoint(8, 60), QPoint(147, 182));
    Building(p, front, 14, 16);
    SmallFloors(p, front, {80, 114, 148});
    std::vector<QPoint> outlets;
    for (int i = 0; i < 6; ++i)
        outlets.push_back({20 + 23 * i, 104 + 34 * (i % 3)});
    StarCables(p, {78, 54}, 64, 3, outlets, kSmallOutlet);
    SmallRoof(p, 60, 14, 78, 30);
    return img;
}

}  // namespace

QImage DrawTopologyChoicePicture(int topologyCode) {
    switch (topologyCode) {
    case 2: return HorizontalChoice();
    case 3: return VerticalSplitterChoice();
    case 4: return StarChoice();
    default: return VerticalTapChoice();
    }
}

QStringList DatPictureNames() {
    QStringList names;
    for (const char* family : {"V1_", "V2_", "H_"}) {
        for (int n = 1; n <= 10; ++n)
            names << QString(family) + QString::number(n);
        names << QString(family) + "F";
    }
    for (int n = 1; n <= 24; ++n)
        names << "S_" + QString::number(n);
    names << "S_F"
          << "EMPTY"
          << "Z";
    return names;
}

QImage DrawDatPicture(const QString& baseName) {
    if (baseName == "Z")
        return CableTile();
    if (baseName == "EMPTY")
        return BlankPicture(kWidth, kHeight);
    const int sep = baseName.indexOf('_');
    const QString family = baseName.left(sep), count = baseName.mid(sep + 1);
    const bool overview = count == "F";
    bool ok = false;
    const int n = overview ? (family == "S" ? 25 : 10) : count.toInt(&ok);
    if (sep < 0 || (!overview && !ok) || n < 1 || n > (family == "S" ? 25 : 10))
        return BlankPicture(kWidth, kHeight);
    if (family == "V1")
        return RiserPicture(VerticalPlan(kTapAxes, n, kTapStart, 205, Feed::Taps), overview);
    if (family == "V2")
        return RiserPicture(VerticalPlan(kSplitterAxes, n, kSplitterStart, 202, Feed::Splitters),
                            overview);
    if (family == "H")
        return HorizontalPicture(n, overview);
    if (family == "S")
        return StarPicture(n);
    return BlankPicture(kWidth, kHeight);
}
