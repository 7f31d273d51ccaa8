#pragma once
// The topology pictures of pages 1 to 4 and the cable runs drawn over them.

// Loads the picture of the topology and branch count into Image1 of the four pages.
void LoadTopologyPicture();
// Stores the outlet counts of page 1 and redraws the cable overlays of the four pages.
void DrawBranchCables();
// Tiling routines: one run from CableLineStart towards CableLineEnd on CableLineAxis.
void DrawCableUp();
void DrawCableLeft();
void DrawCableRight();

enum class CableDirection { None, Up, Left, Right };

struct CableRun {
    CableDirection direction = CableDirection::None;
    int axis = 0;
    int start = 0;
    int endBase = 0;
};

// The run of branch b (1..10) for N branches (1..10) in the topology of page 0.
CableRun BranchCableRun(int branchCount, int branch);
