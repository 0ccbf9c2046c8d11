// The number readers: each reads one number beside the anchor from the snapshot picture of the
// last search, with the glyph reader.
#include "framework/CString.h"
#include "screen/GameScreen.h"
#include "screen/NumberReaders.h"
#include "screen/SnapshotCut.h"
#include "toolkit/SnapshotPicture.h"

namespace {

PixelRect AtAnchor(const PixelRect& offsets, PixelPoint anchor)
{
    return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right, anchor.y + offsets.bottom};
}

int ReadNumberRect(const NumberRect& place, PixelPoint anchor)
{
    const PixelRect rect = AtAnchor(place.offsets, anchor);
    CxImage capture;
    if (!CutPictureRect(SnapshotPicture(), rect, capture))
        return 0;
    const CString text = TextRecog::ReadTextInImage(capture, rect, place.textColour, place.backgroundColour, false,
                                                    CString(), place.tolerance, NumberReaderGap, NumberReaderTrim);
    return TextRecog::ToNumber(text);
}

} // namespace

int GameScreen::ReadNumber(const NumberReader& reader)
{
    m_textReader.SetSource(m_gameWindow, m_anchorX, m_anchorY);
    const PixelPoint anchor = GetAnchor();
    const int first = ReadNumberRect(reader.first, anchor);
    if (first != 0 || !reader.hasSecond)
        return first;
    return ReadNumberRect(reader.second, anchor);
}

int GameScreen::ReadAuctionPrice() { return ReadNumber(AuctionPriceReader); }
int GameScreen::ReadAuctionBid() { return ReadNumber(AuctionBidReader); }
int GameScreen::ReadGameOverTokens() { return ReadNumber(GameOverTokensReader); }
int GameScreen::ReadGameOverScore() { return ReadNumber(GameOverScoreReader); }
