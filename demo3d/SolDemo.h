#pragma once

class IDirect3DRMViewport2;

// The ground of the flight area (y 0), the flight window's outline in its plane (x -100 to 100,
// y 0 to 100, z 0) in faint lines, and where the pilots of the nbCV kites stand, each marked in
// its kite's colour.
void DessinerSol(IDirect3DRMViewport2& vue, int nbCV);
