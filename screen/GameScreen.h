// GameScreen: the screen reader's object. It owns the game window, the glyph reader that reads
// numbers in it, the anchor and the 60 region rectangles.
//
// Every point and rectangle here is in game-window coordinates: pixels from the game window's
// outer top-left corner. Rectangles include their right and bottom edges.
//
// The class is portable: what needs the window system (finding the window, locating, capture,
// foreground, clicks) is defined in GameScreen*_win.cpp files; the layout, the region tests, the
// reading of numbers, owners and board marks work on the snapshot picture (SnapshotPicture()) and
// the template pictures (TemplatePicture()), and build and run on both sides. The process-wide
// state of the location is in screen/LocationState.h.
// User-interface thread only.
#pragma once

#include <vector>

#include "framework/CString.h"
#include "framework/PixelGeometry.h"
#include "game/RegionIndex.h"
#include "recognition/TextRecog.h"
#include "screen/NumberReaders.h"

class GameScreen {
public:
    // Sets the anchor to (0, 0) and the game window to none; the rectangles are first written by
    // LayoutRegions. The destructor deletes the screen snapshot.
    GameScreen();
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Location (window system): GameScreenLocation_win.cpp.
    bool HasWindow() const { return m_gameWindow != nullptr; }
    bool IsLocated() const { return m_gameWindow != nullptr && m_anchorX != 0 && m_anchorY != 0; }
    bool IsForeground() const;
    void Activate();
    bool FindGameWindow();
    bool Locate();

    // Layout and the 43 region tests (portable): GameScreen.cpp. Each test answers 'X'
    // when its element is in the snapshot picture and '.' when not; 13 and 20 move their
    // rectangle to what they found, 41 sets g_markClickFlag on a hit.
    void LayoutRegions();
    char TestRegion(int region); // the test of that index; '.' for an index without one
    char TestRegion13();
    char TestRegion14();
    char TestRegion15();
    char TestRegion16();
    char TestRegion17();
    char TestRegion19();
    char TestRegion20();
    char TestRegion21();
    char TestRegion22();
    char TestRegion23();
    char TestRegion24();
    char TestRegion25();
    char TestRegion26();
    char TestRegion27();
    char TestRegion28();
    char TestRegion29();
    char TestRegion30();
    char TestRegion31();
    char TestRegion32();
    char TestRegion33();
    char TestRegion34();
    char TestRegion35();
    char TestRegion36();
    char TestRegion37();
    char TestRegion38();
    char TestRegion39();
    char TestRegion40();
    char TestRegion41();
    char TestRegion42();
    char TestRegion43();
    char TestRegion45();
    char TestRegion46();
    char TestRegion47();
    char TestRegion48();
    char TestRegion49();
    char TestRegion50();
    char TestRegion51();
    char TestRegion52();
    char TestRegion53();
    char TestRegion54();
    char TestRegion55();
    char TestRegion56();
    char TestRegion57();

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
    // The test of every region but 13 and 20: its templates in table order in its rectangle.
    char TestTemplates(int region);
    int ReadNumber(const NumberReader& reader);
    void PlayClick(int code);
    PixelRect AtAnchor(const PixelRect& offsets) const;

    HWND m_gameWindow = nullptr;
    TextRecog m_textReader;
    int m_anchorX = 0;
    int m_anchorY = 0;
    PixelRect m_regions[RegionCount];
};
