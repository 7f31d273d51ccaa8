#pragma once
// Where the cable runs of the branches lie over the topology pictures (pixels of the
// 361 x 485 overlay). The pictures are drawn to these tables.

// x of branch b's riser (column b - 1) for N branches (row N - 1); 0 = no run.
inline constexpr int kVerticalTapAxes[10][10] = {
    {173},
    {132, 218},
    {103, 132, 218},
    {103, 132, 218, 247},
    {75, 103, 132, 218, 247},
    {75, 103, 132, 218, 247, 276},
    {46, 75, 103, 132, 218, 247, 276},
    {46, 75, 103, 132, 218, 247, 276, 304},
    {17, 46, 75, 103, 132, 218, 247, 276, 304},
    {17, 46, 75, 103, 132, 218, 247, 276, 304, 332},
};

inline constexpr int kVerticalSplitterAxes[10][10] = {
    {169},
    {76, 264},
    {61, 90, 264},
    {61, 90, 249, 278},
    {48, 77, 106, 249, 278},
    {48, 77, 106, 236, 265, 294},
    {27, 56, 99, 128, 236, 265, 294},
    {27, 56, 99, 128, 214, 243, 284, 313},
    {13, 42, 71, 100, 128, 214, 243, 284, 313},
    {13, 42, 71, 100, 128, 214, 243, 272, 300, 328},
};

inline constexpr int kTapRiserStart = 416;       // y of the first tile of a riser with taps
inline constexpr int kSplitterRiserStart = 423;  // ... with splitters
inline constexpr int kSingleRiserAxis = 174;     // the horizontal network's only branch
// y of the horizontal runs: branches 1 and 2 on the first floor, 3 and 4 on the next...
inline constexpr int kHorizontalFirstRow = 211;
inline constexpr int kHorizontalRowStep = 55;
inline constexpr int kRightRunStart = 17;  // odd branches run rightwards from x 17
inline constexpr int kLeftRunStart = 334;  // even branches leftwards from x 334
