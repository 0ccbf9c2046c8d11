// The statistics step of every read: the screen reader answers, the panel shows the texts.
#include "panel/CBaseTemplateDlg_win.h"
#include "panel/GameStatistics.h"
#include "screen/LocationState.h"

namespace {

class PanelStatisticsSource : public StatisticsSource {
public:
    explicit PanelStatisticsSource(GameScreen& screen) : m_screen(screen) {}
    bool AnchorInLeftThird() const override { return g_anchorInLeftThird; }
    bool GameInFront() const override { return m_screen.IsForeground(); }
    int ReadGameOverTokens() override { return m_screen.ReadGameOverTokens(); }
    int ReadGameOverScore() override { return m_screen.ReadGameOverScore(); }

private:
    GameScreen& m_screen;
};

} // namespace

void CBaseTemplateDlg::UpdateStatistics(CString state)
{
    PanelStatisticsSource source(m_gameScreen);
    if (!CountGameOver(state, source))
        return;
    SetSkinText(2, GamesText(), TRUE);
    SetSkinText(3, HiScoreText(), TRUE);
    SetSkinText(4, TokensText(), TRUE);
}
