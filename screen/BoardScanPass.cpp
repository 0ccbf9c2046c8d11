// The reading pass's board scan: the board cut from the snapshot picture and searched for the
// highlighted streets into the live board-mark list.
#include "game/StreetTables.h"
#include "screen/BoardScan.h"
#include "screen/CaptureRects.h"
#include "screen/GameScreen.h"
#include "screen/SnapshotCut.h"
#include "toolkit/SnapshotPicture.h"

void GameScreen::ScanBoardMarks(CString& /*state*/)
{
    const PixelRect rect{m_anchorX + BoardCaptureRect.left, m_anchorY + BoardCaptureRect.top,
                         m_anchorX + BoardCaptureRect.right, m_anchorY + BoardCaptureRect.bottom};
    // The board is cut into the same block, pass after pass (user-interface thread only).
    static CxImage board;
    if (!CutPictureRect(SnapshotPicture(), rect, board)) {
        g_liveBoardMarks.clear();
        return;
    }
    FindBoardMarks(board, PixelPoint{rect.left, rect.top}, g_liveBoardMarks);
}
