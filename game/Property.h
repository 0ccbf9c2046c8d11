// The engine's records: a street (`property`) and a board mark (`propHi`).
// Points are game-window coordinates: pixels from the window's outer top-left corner.
#pragma once

class property {
public:
    property() = default;
    property(const property&) = default;
    property& operator=(const property&) = default;
    virtual ~property() = default;

    int clickX = -1;     // where to click the street's card in the trade dialog
    int clickY = -1;
    bool marked = false; // the card is marked in the trade dialog
    unsigned char flag2 = 1;
    int owner = 0;       // 0 nobody, 1 the user, 2..4 other players; in the trade dialog 1 user, 2 partner
    int probeX = -1;     // where the reader tests the street's cell
    int probeY = -1;
};

class propHi {
public:
    propHi() = default;
    propHi(int px, int py) : x(px), y(py) {}
    propHi(const propHi&) = default;
    propHi& operator=(const propHi&) = default;
    virtual ~propHi() = default;

    int x = -1;
    int y = -1;
};
