// The topology pictures, the blank overlay and the cable tile: the files the build
// writes beside the program, and how the cable runs land on the pictures.
#include "AppFixture.h"
#include "pages/CableDrawing.h"
#include "pages/Frame1.h"
#include "resources/TopologyPictures.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <functional>
#include <string>
#include <vector>

namespace {

// The size of the pictures in Dat, the blank overlay included; only the tile "Z" differs.
const QSize kPictureSize(361, 485);
// The fill of the outlet circles; nothing else in the pictures has it.
const QRgb kOutletFill = qRgb(255, 232, 120);

QImage LoadDat(const QString& name) {
    return vcl::LoadBitmap(vcl::ProgramDir() + "Dat/" + name + ".bmp");
}

// The transparent colour of a picture shown the automatic way.
QRgb Key(const QImage& img) { return img.pixel(0, img.height() - 1); }

// Counts exact matches only, so a pixel blended with its neighbour at an edge is not counted.
int CountPixels(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colour;
    return n;
}

// Groups of 4-connected pixels of exactly this colour.
int CountBlobs(const QImage& img, QRgb colour) {
    // One flag per pixel, row after row, at y * width + x. A set flag means that the pixel already
    // belongs to a counted group.
    std::vector<char> seen(size_t(img.width()) * img.height(), 0);
    int blobs = 0;
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (seen[size_t(y0) * img.width() + x0] || img.pixel(x0, y0) != colour)
                continue;
            ++blobs;
            // Flood fill with a list of its own instead of recursion, so a large area cannot
            // exhaust the call stack. Pixels are flagged when they are put on the list, not when
            // taken off, so none is listed twice.
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0) * img.width() + x0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds test must stay first. For q = (-1, 5) in a picture 361 wide the
                    // index would be 1804, the last pixel of row 4, and x = -1 would silently read
                    // the wrong flag.
                    if (!img.rect().contains(q) || seen[size_t(q.y()) * img.width() + q.x()] ||
                        img.pixel(q) != colour)
                        continue;
                    seen[size_t(q.y()) * img.width() + q.x()] = 1;
                    todo.push_back(q);
                }
            }
        }
    return blobs;
}

// Sixty names: three families of ten, 24 star pictures and the six single ones at the end.
QStringList ExpectedNames() {
    QStringList names;
    for (const QString family : {"V1_", "V2_", "H_"})
        for (int n = 1; n <= 10; ++n)
            names << family + QString::number(n);
    for (int n = 1; n <= 24; ++n)
        names << "S_" + QString::number(n);
    names << "V1_F"
          << "V2_F"
          << "H_F"
          << "S_F"
          << "EMPTY"
          << "Z";
    return names;
}

// Reads the colour depth from the file itself, since a loaded image need not keep the depth it was
// stored with. Returns -1 if the file cannot be opened, is shorter than 30 bytes or does not start
// with "BM".
int BmpBitsPerPixel(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return -1;
    // The depth is a little-endian 16-bit value at offset 28, behind the 14-byte file header and
    // the first 14 bytes of the info header. The casts keep a byte above 127 from turning
    // negative.
    return quint8(head[28]) | quint8(head[29]) << 8;
}

// Where a run draws tile i (the tiling routines' points), whatever its length.
QPoint TileCorner(const CableRun& run, int i) {
    // The axis is the fixed coordinate: x for a run going up, y for one going sideways. An upward
    // run that starts at 300 has tile 3 at 300 - 48 = 252. A run without direction yields (0, 0),
    // which looks like a real point, so callers must rule it out first.
    switch (run.direction) {
    case CableDirection::Up: return {run.axis, run.start - 16 * i};
    case CableDirection::Left: return {run.start - 14 * i, run.axis};
    case CableDirection::Right: return {run.start + 14 * i, run.axis};
    case CableDirection::None: break;
    }
    return {};
}
// Tiles count from 0, so the last has index 8 and lies 128 pixels above or 112 pixels beside the
// first.
constexpr int kMostTiles = 9;  // ten outlets

// The button is a function so that the form is read when a test calls it, not when the table is
// built.
struct Family {
    const char* prefix;
    std::function<vcl::TRadioButton*()> button;
};

std::vector<Family> BranchedFamilies() {
    return {{"V1_", [] { return Form1->Frame11->VerticalButton; }},
            {"V2_", [] { return Form1->Frame11->Vertical2Button; }},
            {"H_", [] { return Form1->Frame11->HorizontalButton; }}};
}

}  // namespace

TEST(DatPictures, EveryPictureIsWrittenBesideTheProgramAsDrawn) {
    const QStringList expected = ExpectedNames(), listed = DatPictureNames();
    // Compared as sets, so the order in which the names are listed does not matter.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()),
              QSet<QString>(expected.begin(), expected.end()));
    for (const QString& name : expected) {
        SCOPED_TRACE(name.toStdString());
        const QString path = vcl::ProgramDir() + "Dat/" + name + ".bmp";
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(BmpBitsPerPixel(path), 24);
        // Converted so that a different pixel format alone cannot make equal pictures compare as
        // unequal.
        const QImage drawn = DrawDatPicture(name).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(LoadDat(name), drawn);
        if (name != "Z") {
            EXPECT_EQ(drawn.size(), kPictureSize);
        }
    }
    // The tile's name spells its folder in capitals.
    EXPECT_EQ(vcl::LoadBitmap(vcl::ProgramDir() + "DAT/Z.bmp"), LoadDat("Z"));
}

TEST(DatPictures, BlankOverlayIsOneTransparentColour) {
    const QImage empty = LoadDat("EMPTY");
    ASSERT_EQ(empty.size(), kPictureSize);
    // Together with the size check this means that all 361 * 485 = 175085 pixels have the colour
    // of the bottom left corner.
    EXPECT_EQ(CountPixels(empty, Key(empty)), empty.width() * empty.height());
}

TEST(DatPictures, CableTileShowsOnTheOverlayAndJoinsUpBothWays) {
    const QImage empty = LoadDat("EMPTY"), tile = LoadDat("Z");
    // The overlay's transparent colour is whatever its bottom left pixel holds, so a tile pixel of
    // that colour would become a hole in the cable.
    EXPECT_EQ(CountPixels(tile, Key(empty)), 0) << "tile pixels would turn transparent";

    struct Case {
        const char* run;
        QPoint step;
    };
    for (const Case& c : {Case{"up", {0, -16}}, Case{"across", {14, 0}}}) {
        SCOPED_TRACE(c.run);
        QImage overlay = empty;
        const QPoint first(100, 300);
        {
            // The painter lives in a block of its own so that it has finished with the overlay
            // before the pixels are read.
            QPainter p(&overlay);
            for (int i = 0; i < 4; ++i)
                p.drawImage(first + c.step * i, tile);
        }
        // Every pixel along the middle of the run, from its first tile to its last, is cable.
        const QRect span = QRect(first, tile.size()).united(QRect(first + c.step * 3, tile.size()));
        // The direction decides which coordinate stays fixed. Four tiles from (100, 300) reach up
        // to y 252 in one case and start as far right as x 142 in the other.
        const bool up = c.step.x() == 0;
        const int mid = up ? span.center().x() : span.center().y();
        // The end is included because bottom() and right() of a QRect are the last pixels inside
        // it.
        for (int t = up ? span.top() : span.left(); t <= (up ? span.bottom() : span.right()); ++t) {
            const QPoint at = up ? QPoint(mid, t) : QPoint(t, mid);
            ASSERT_NE(overlay.pixel(at), Key(empty)) << "gap at " << at.x() << "," << at.y();
        }
    }
}

TEST(TopologyChoicePictures, SizesOutletsAndTransparentSurroundings) {
    struct Case {
        int code;
        QSize size;
        int outlets;
    };
    const Case cases[] = {
        {1, {244, 165}, 4 * 3},      // four risers of three outlets
        {2, {235, 154}, 3 * 2 * 3},  // three floors, three outlets each way
        {3, {244, 165}, 2 * 3 * 3},  // two splitters of three risers of three outlets
        {4, {156, 190}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QImage img = DrawTopologyChoicePicture(c.code);
        ASSERT_EQ(img.size(), c.size);
        const QRgb key = Key(img);
        const QRect r = img.rect();
        // The fourth corner, bottom left, is missing here because the key colour was taken from
        // it.
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomRight()})
            EXPECT_EQ(img.pixel(corner), key)
                << "the building must stand on the transparent colour";
        EXPECT_NE(img.pixel(r.center()), key);
        EXPECT_EQ(CountBlobs(img, kOutletFill), c.outlets);
    }
}

TEST(DatPictures, TopologyPicturesShowEveryOutletOnTheirBackground) {
    struct Case {
        QString name;
        int outlets;
    };
    std::vector<Case> cases;
    for (const QString family : {"V1_", "V2_", "H_"}) {
        // The expected count grows by branches: "V1_3" must show 30 outlets, and the "F" picture
        // as many as the one with ten branches.
        for (int n = 1; n <= 10; ++n)
            cases.push_back({family + QString::number(n), 10 * n});  // ten outlet places a branch
        cases.push_back({family + "F", 100});
    }
    for (int n = 1; n <= 24; ++n)
        cases.push_back({"S_" + QString::number(n), n});
    cases.push_back({"S_F", 25});  // also the star's 25-outlet picture
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QImage img = LoadDat(c.name);
        // The sky is transparent; the building is not.
        EXPECT_EQ(img.pixel(0, 0), Key(img));
        // A point half-way across and 25 pixels above the lower edge, where the building has to be
        // opaque.
        EXPECT_NE(img.pixel(180, 460), Key(img));
        // Works only while the circles do not touch: two that met along an edge would count as
        // one.
        EXPECT_EQ(CountBlobs(img, kOutletFill), c.outlets);
    }
}

// The program's own run tables against the pictures: every tile a branch can get lies
// on the empty duct drawn for it, and the tiles of all branches at ten outlets hide
// every duct without covering an outlet.
TEST_F(AppTest, TopologyPictureDuctsLieExactlyUnderTheCableRuns) {
    const QImage tile = LoadDat("Z");
    for (const Family& family : BranchedFamilies()) {
        // BranchCableRun is given only the number of branches and the branch, so the family has to
        // be selected on the form before it is asked.
        family.button()->setChecked(true);
        for (int n = 1; n <= 10; ++n) {
            const QString name = family.prefix + QString::number(n);
            SCOPED_TRACE(name.toStdString());
            QImage picture = LoadDat(name);
            std::vector<CableRun> runs;
            for (int b = 1; b <= n; ++b)
                runs.push_back(BranchCableRun(n, b));
            // A duct is drawn slot by slot: an edge exactly where the tile's border falls.
            const QRect first(TileCorner(runs[0], 0), tile.size());
            // Both duct colours are sampled under the first tile of branch 1 instead of being
            // written down here, so the pictures may be recoloured freely as long as the two
            // differ from each other and from the transparent colour.
            const QRgb fill = picture.pixel(first.center()), edge = picture.pixel(first.topLeft());
            ASSERT_NE(fill, Key(picture));
            ASSERT_NE(edge, Key(picture));
            ASSERT_NE(edge, fill);
            for (size_t b = 0; b < runs.size(); ++b) {
                ASSERT_NE(runs[b].direction, CableDirection::None) << "branch " << b + 1;
                // All nine possible tiles are checked for each number of branches. The centre must
                // hit the fill and the four corners the edge, so a duct shifted by a pixel against
                // the tile grid shows up.
                for (int i = 0; i < kMostTiles; ++i) {
                    SCOPED_TRACE("branch " + std::to_string(b + 1) + " tile " + std::to_string(i));
                    const QRect at(TileCorner(runs[b], i), tile.size());
                    EXPECT_EQ(picture.pixel(at.center()), fill);
                    for (QPoint corner :
                         {at.topLeft(), at.topRight(), at.bottomLeft(), at.bottomRight()})
                        EXPECT_EQ(picture.pixel(corner), edge);
                }
            }
            // Counted before the tiles are painted, because the painting below changes this copy
            // of the picture for good.
            const int outlets = CountBlobs(picture, kOutletFill);
            {
                QPainter p(&picture);
                for (const CableRun& run : runs)
                    for (int i = 0; i < kMostTiles; ++i)
                        p.drawImage(TileCorner(run, i), tile);
            }
            // This also needs the two duct colours to appear nowhere else in the picture, since
            // one leftover pixel of either makes the test fail.
            EXPECT_EQ(CountPixels(picture, fill), 0) << "duct left uncovered";
            EXPECT_EQ(CountPixels(picture, edge), 0) << "duct left uncovered";
            EXPECT_EQ(CountBlobs(picture, kOutletFill), outlets) << "a tile covers an outlet";
        }
    }
}

TEST_F(AppTest, BlankOverlayHoldsEveryTileAndKeepsItsTransparentCorner) {
    const QImage empty = LoadDat("EMPTY"), tile = LoadDat("Z");
    const QPoint keyPixel(0, empty.height() - 1);
    for (const Family& family : BranchedFamilies()) {
        family.button()->setChecked(true);
        for (int n = 1; n <= 10; ++n)
            for (int b = 1; b <= 10; ++b) {
                // b runs past n on purpose, up to ten: branches that do not exist may report no
                // direction and are skipped, but any run that is returned has to fit the overlay.
                const CableRun run = BranchCableRun(n, b);
                if (run.direction == CableDirection::None)
                    continue;
                for (int i = 0; i < kMostTiles; ++i) {
                    const QRect at(TileCorner(run, i), tile.size());
                    EXPECT_TRUE(empty.rect().contains(at))
                        << family.prefix << n << " b" << b << " i" << i;
                    // The pixel at (0, 484) defines the transparent colour of the whole overlay. A
                    // tile drawn over it would change that colour, and the blank area would then
                    // cover the picture below.
                    EXPECT_FALSE(at.contains(keyPixel));
                }
            }
    }
}
