// GameScreen: the screen reader's object. It owns the game window, the glyph reader that reads
// numbers in it, the anchor and the 60 region rectangles.
//
// Every point and rectangle here is in game-window coordinates: pixels from the game window's
// outer top-left corner. Rectangles include their right and bottom edges.
//
// The class is portable: what needs the window system (finding the window, locating, capture,
// foreground, clicks) is defined in GameScreen*_win.cpp files; the layout, the region tests, the
// reading of numbers, owners and board marks work on the snapshot picture (SnapshotPicture()) and
// the template pictures (TemplatePicture()), and build and run on both sides.
// User-interface thread only.
#pragma once

#include <vector>

#include "framework/CString.h"
#include "framework/PixelGeometry.h"
#include "recognition/TextRecog.h"
#include "screen/NumberReaders.h"
#include "screen/RegionIndex.h"

class GameScreen {
public:
    GameScreen();
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Location (window system).
    bool HasWindow() const { return m_gameWindow != nullptr; }
    bool IsLocated() const { return m_gameWindow != nullptr && m_anchorX != 0 && m_anchorY != 0; }
    bool IsForeground() const;
    void Activate();
    bool FindGameWindow();
    bool Locate();

    // Layout and the 43 region tests TestRegion13 ... TestRegion57 (portable).
    void LayoutRegions();

    // The reading pass and the number readers.
    CString ReadScreen();
    int ReadAuctionPrice();
    int ReadAuctionBid();
    int ReadGameOverTokens();
    int ReadGameOverScore();
    // Steps after a successful location: the tests, numbers, board, trade, owners and snapshots
    // into the live state string; with the primary button down only the live string's copy.
    CString ReadLocatedScreen(bool primaryButtonDown);

    // Board marks and street owners (portable).
    void ScanBoardMarks(CString& state);
    void LayoutStreetCells(CString& state, int offset, bool reset);
    void ReadStreetOwners(CString& state);

    // Snapshots, capture picture and clicks.
    void UpdateCaptureBitmap(const PixelRect& rect);
    void CaptureRegionSnapshots(CString state);
    // Plays the engine's click list in the game window; always true.
    bool PlayClicks(const std::vector<int>& clicks);

    HWND GetGameWindow() const { return m_gameWindow; }
    PixelPoint GetAnchor() const { return {m_anchorX, m_anchorY}; }
    const PixelRect& GetRegion(int index) const { return m_regions[index]; }

protected:
    int ReadNumber(const NumberReader& reader);
    char RunRegionTest(int region);
    void PlayClick(int code);
    PixelRect AtAnchor(const PixelRect& offsets) const;

    HWND m_gameWindow = nullptr;
    TextRecog m_textReader;
    int m_anchorX = 0;
    int m_anchorY = 0;
    PixelRect m_regions[RegionCount];
};
