#include <chrono>
#include <thread>
#include <vector>

#include "EngineFixture.h"

namespace {

// Street tables (owner digits per colour group; M marks a card), with click points.
constexpr const char* NoSplit = "11 000 000 000 000 000 000 00";
constexpr const char* SplitWith2 = "12 112 000 000 000 000 000 00";
constexpr const char* SplitWith3 = "13 113 000 000 000 000 000 00";
constexpr const char* SplitWith3AndGroup = "13 113 111 000 000 000 000 00";
constexpr const char* SplitWith2And4 = "12 112 144 414 000 000 000 00";
// Both traded groups with player 2 done and the user giving more than it asks: no trade click.
constexpr const char* TradeDone = "12M 1M1M2 111 000 000 000 000 00";

void GivenStreets(const char* owners)
{
    g_liveStreets = MakeTradeStreets(owners);
}

void GivenPlayerPoints()
{
    g_playerClickPoints[0] = {635, 260};
    g_playerClickPoints[1] = {654, 303};
    g_playerClickPoints[2] = {635, 346};
}

void Nothing() {}

struct DecisionCase {
    const char* name;
    std::vector<int> shown;
    void (*given)();
    ClickList expected;
    PixelPoint point = NoEnginePoint; // the engine point after the decision
};

class DecideClicks : public EngineFixture, public ::testing::WithParamInterface<DecisionCase> {};

// Each rule has a case whose list differs from what the rules after it would give; the comment
// says what that would be.
const std::vector<DecisionCase> DecisionCases = {
    // 1 Dismiss
    {"DismissLowestWins", {RegionClose, RegionDismissRight, RegionPlay}, Nothing, {13}}, // else [21]
    {"DismissBeforeStartScreen", {RegionPlayAgain, RegionNewGame, RegionContinue}, [] { g_continue = true; }, {20}},
    {"DismissCornerFirst", {12, 13, 14, 15, 16, 17, 18, 19, 20}, Nothing, {12}},
    // 2 Start screen
    {"ContinueWhenChosenAndShown", {RegionNewGame, RegionContinue}, [] { g_continue = true; }, {40}},
    {"NewGameWithoutContinueOption", {RegionNewGame, RegionContinue}, Nothing, {43}},
    {"NewGameWhenContinueNotShown", {RegionNewGame}, [] { g_continue = true; }, {43}},
    {"NewGameBeforePlay", {RegionNewGame, RegionPlay}, Nothing, {43}}, // else [21]
    {"ContinueAloneIsNotClicked", {RegionContinue}, [] { g_continue = true; }, {}},
    // 3 Players
    {"FourPlayers", {RegionPlayers, RegionPlay}, [] { g_players = 4; }, {22}}, // else [21]
    {"ThreePlayersWithoutThird", {RegionPlayers}, [] { g_players = 3; }, {22}},
    {"ThreePlayersThirdShown", {RegionPlayers, RegionThirdPlayer, RegionPlay}, [] { g_players = 3; }, {21}},
    {"TwoPlayersPassOn", {RegionPlayers, RegionPlay}, [] { g_players = 2; }, {21}},
    {"TwoPlayersAlone", {RegionPlayers}, [] { g_players = 2; }, {}},
    // 4 Play
    {"PlayBeforeAutoPlayOnly", {RegionPlay, RegionAutoPlayOnly}, [] { g_autoPlay = true; }, {21}}, // else [57]
    // 5 Auto-play only
    {"AutoPlayOnlyWhenAutoPlaying", {RegionAutoPlayOnly, RegionJail}, [] { g_autoPlay = true; }, {57}}, // else [32]
    {"AutoPlayOnlyIgnoredInHints", {RegionAutoPlayOnly, RegionJail}, Nothing, {32}},
    // 6 Jail
    {"JailUseCard", {RegionJail, RegionUseCard, RegionBail}, [] { g_useCard = g_bail = true; }, {33}},
    {"JailBailWhenCardNotShown", {RegionJail, RegionBail}, [] { g_useCard = g_bail = true; }, {34}},
    {"JailNeitherOption", {RegionJail, RegionUseCard, RegionBail, RegionWideButton}, Nothing, {32}}, // else [41]
    {"JailBailNotShown", {RegionJail, RegionUseCard}, [] { g_bail = true; }, {32}},
    // 7 Wide prompt
    {"WideBar3", {RegionWideButton, RegionBar3, RegionBar2}, Nothing, {42}},
    {"WideBar3EmptyNoBar2", {RegionWideButton, RegionBar3}, [] { g_bar3SelectEmpty = true; }, {41}},
    {"WideBar3EmptyBar2", {RegionWideButton, RegionBar3, RegionBar2}, [] { g_bar3SelectEmpty = true; }, {39}},
    {"WideBeforeTurn", {RegionWideButton, RegionTurnButton}, Nothing, {41}}, // else [36]
    // 8 Turn prompt
    {"TurnBar1", {RegionTurnButton, RegionBar1, RegionBar4}, Nothing, {35}},
    {"TurnBar1EmptyBar4", {RegionTurnButton, RegionBar1, RegionBar4}, [] { g_bar1SelectEmpty = true; }, {37}},
    {"TurnBarsEmptyOpensTrade",
     {RegionTurnButton, RegionBar1, RegionBar4},
     [] {
         g_bar1SelectEmpty = g_bar4SelectEmpty = true;
         GivenStreets(SplitWith3AndGroup);
     },
     {27}},
    {"TurnAfterTradeDialog",
     {RegionTurnButton},
     [] {
         g_tradeDialogSeen = true;
         GivenStreets(SplitWith3AndGroup);
     },
     {36}},
    {"TurnWithoutSplit", {RegionTurnButton, RegionTradePartner}, [] { GivenStreets(NoSplit); }, {36}}, // else [23]
    {"TurnSplitNoCompleteGroup",
     {RegionTurnButton},
     [] {
         GivenStreets(SplitWith3);
         g_autoPlay = true;
         TestSeams::draw = 1;
     },
     {27}},
    {"TurnOddDrawInAutoPlay",
     {RegionTurnButton},
     [] {
         GivenStreets(SplitWith3AndGroup);
         g_autoPlay = true;
         TestSeams::draw = 1;
     },
     {36}},
    {"TurnEvenDrawInAutoPlay",
     {RegionTurnButton},
     [] {
         GivenStreets(SplitWith3AndGroup);
         g_autoPlay = true;
         TestSeams::draw = 2;
     },
     {27}},
    {"TurnOddDrawInHints",
     {RegionTurnButton},
     [] {
         GivenStreets(SplitWith3AndGroup);
         TestSeams::draw = 1;
     },
     {27}},
    // 9 Trade partner
    {"PartnerWithoutSplit",
     {RegionTradePartner, RegionSelectDone},
     [] {
         GivenStreets(NoSplit);
         g_enginePoint.store({7, 7});
     },
     {23}, // else [38]
     {7, 7}},
    {"PartnerFirstOfTwo",
     {RegionTradePartner},
     [] {
         GivenStreets(SplitWith2And4);
         GivenPlayerPoints();
     },
     {59},
     {635, 260}},
    {"PartnerSecondOfTwo",
     {RegionTradePartner},
     [] {
         GivenStreets(SplitWith2And4);
         GivenPlayerPoints();
         TestSeams::draw = 3;
     },
     {59},
     {635, 346}},
    {"PartnerPointNotValid",
     {RegionTradePartner},
     [] {
         GivenStreets(SplitWith2);
         g_playerClickPoints[0] = {-5, 10};
     },
     {23},
     {-5, 10}},
    // 10 Board selection
    {"SelectionWithoutMarks", {RegionBoardSelect, RegionSelectDone}, Nothing, {38}},
    {"SelectionStartsWithItsCount",
     {RegionBoardSelect, RegionSelectDone},
     [] { g_liveBoardMarks = ThreeMarks; },
     {59},
     {400, 120}},
    {"SelectionCountChanged",
     {RegionBoardSelect, RegionSelectDone, RegionAuction, RegionAuctionPass},
     [] {
         g_liveBoardMarks = ThreeMarks;
         g_selectionArmed = true;
         g_cachedMarkCount = 2;
     },
     {38}}, // else [31]
    {"SelectionPanelBeforeMarkClick",
     {RegionBar3Select, RegionSelectDone, RegionPlayer1Panel},
     [] {
         g_liveBoardMarks = ThreeMarks;
         g_markClickFlag = -1000;
         TestSeams::draw = 1;
     },
     {59},
     {430, 150}},
    {"SelectionPanelAfterMarkClick",
     {RegionBar3Select, RegionSelectDone, RegionPlayer1PanelAlt},
     [] {
         g_liveBoardMarks = ThreeMarks;
         g_markClickFlag = 1000;
     },
     {38}},
    {"SelectionPanelWithoutMarks",
     {RegionBar3Select, RegionSelectDone, RegionPlayer1Panel},
     [] { g_markClickFlag = -1000; },
     {38}},
    {"DoneWithoutSelectionOrMarks", {RegionSelectDone}, Nothing, {38}},
    {"DoneWithoutSelectionWithMarks",
     {RegionSelectDone},
     [] { g_liveBoardMarks = {{400, 120}, {430, 150}}; },
     {59},
     {400, 120}},
    {"SelectionWithoutDone", {RegionBoardSelect}, Nothing, {}},
    // 12 Trade dialog
    {"TradeTop", {RegionTradeDialog, RegionTradeTop, RegionTradeBottomB}, [] { GivenStreets(SplitWith2); }, {25}},
    {"TradeBottomBWithPanel",
     {RegionTradeDialog, RegionTradeTop, RegionTradeBottomB, RegionPlayer1Panel},
     [] { GivenStreets(SplitWith2); },
     {29}},
    {"TradePicksCard",
     {RegionTradeDialog, RegionTradeBottomA, RegionPlayer1PanelAlt},
     [] { GivenStreets(SplitWith2); },
     {59},
     ClickPointOf(1)},
    {"TradeNoCardMiddle",
     {RegionTradeDialog, RegionTradeMiddleA, RegionCashOffer},
     [] {
         GivenStreets(TradeDone);
         g_enginePoint.store({7, 7}); // an earlier point, so clearing it shows
     },
     {26}}, // else [28]
    {"TradeNoCardGoesOnToCash", {RegionTradeDialog, RegionCashOffer}, [] { GivenStreets(TradeDone); }, {28}},
    {"TradeNoCardCashOff",
     {RegionTradeDialog, RegionTradeBottomB},
     [] {
         GivenStreets(TradeDone);
         g_cashOffer = false;
     },
     {29}},
    {"TradeCashWithoutSplit",
     {RegionTradeDialog, RegionCashOffer, RegionTradeBottomB},
     [] { GivenStreets(NoSplit); },
     {28}},
    {"TradeCashOffBottomB",
     {RegionTradeDialog, RegionCashOffer, RegionTradeBottomB},
     [] {
         GivenStreets(NoSplit);
         g_cashOffer = false;
     },
     {29}},
    {"TradeUnsafeOfferBottomA",
     {RegionTradeDialog, RegionCashOffer, RegionTradeBottomA},
     [] { GivenStreets("1M2 000 111 000 000 000 000 00"); },
     {24}},
    {"TradeCashNeedsACompleteGroup",
     {RegionTradeDialog, RegionCashOffer},
     [] { GivenStreets("10 000 000 000 000 000 000 00"); },
     {}},
    {"TradeTopNeedsASplit", {RegionTradeDialog, RegionTradeTop}, [] { GivenStreets(NoSplit); }, {}},
    // 13 Worker and engine point
    {"WorkerPicksBoardMark",
     {RegionBoardSelect},
     [] {
         g_liveBoardMarks = ThreeMarks;
         TestSeams::draw = 2;
     },
     {59},
     {460, 180}},
};

} // namespace

TEST_P(DecideClicks, GivesTheFirstApplicableRulesClick)
{
    const DecisionCase& c = GetParam();
    c.given();
    EXPECT_EQ(Engine().DecideClicks(StateShowing(c.shown)), c.expected);
    EXPECT_EQ(g_enginePoint.load(), c.point);
    EXPECT_FALSE(g_workerBusy.load());
}

INSTANTIATE_TEST_SUITE_P(Rules, DecideClicks, ::testing::ValuesIn(DecisionCases), CaseName<DecisionCase>);

namespace {

struct AuctionCase {
    const char* name;
    std::vector<int> shown;
    int price;
    int bid;
    ClickList expected;
};

class AuctionRule : public EngineFixture, public ::testing::WithParamInterface<AuctionCase> {};

const std::vector<int> AuctionButtons = {RegionAuction, RegionAuctionBid, RegionAuctionPass};

} // namespace

TEST_P(AuctionRule, BidsBelowTwiceThePriceAndBelow400)
{
    const AuctionCase& c = GetParam();
    g_auctionPrice = c.price;
    g_auctionBid = c.bid;
    EXPECT_EQ(Engine().DecideClicks(StateShowing(c.shown)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AuctionRule,
    ::testing::Values(AuctionCase{"BelowTwicePrice", AuctionButtons, 150, 299, {30}},
                      AuctionCase{"AtTwicePrice", AuctionButtons, 150, 300, {31}},
                      AuctionCase{"AtCap", AuctionButtons, 250, 400, {31}},
                      AuctionCase{"BelowCap", AuctionButtons, 250, 399, {30}},
                      AuctionCase{"PriceWhoseDoubleOverflows", AuctionButtons, 1500000000, 399, {30}},
                      // else [29]
                      AuctionCase{"PassBeforeTradeDialog",
                                  {RegionAuction, RegionAuctionPass, RegionTradeDialog, RegionTradeBottomB},
                                  150,
                                  300,
                                  {31}},
                      AuctionCase{"NoButtonToClick", {RegionAuction, RegionAuctionBid}, 150, 300, {}}),
    CaseName<AuctionCase>);

namespace {

class Decision : public EngineFixture {
protected:
    ClickList Decide(const std::vector<int>& shown) { return engine.DecideClicks(StateShowing(shown)); }

    Engine engine;
};

} // namespace

TEST_F(Decision, WorkerStartsOnlyWhenInputsChangedAndItsPointIsOfferedAgain)
{
    g_liveBoardMarks = ThreeMarks;
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{59});
    EXPECT_EQ(TestSeams::starts, 1);
    EXPECT_EQ(g_lastState, StateShowing({RegionBoardSelect})) << "a start remembers the evaluated copies";

    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{59}) << "unchanged inputs offer the earlier point";
    EXPECT_EQ(TestSeams::starts, 1);

    g_liveStreets = MakeTradeStreets(NoSplit);
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{59});
    EXPECT_EQ(TestSeams::starts, 2) << "a different street table is a change";
}

TEST_F(Decision, UnchangedInputsWithoutAPointGiveNothingAndStartNoWorker)
{
    EXPECT_EQ(Decide({RegionContinue}), ClickList{});
    EXPECT_EQ(TestSeams::starts, 1);
    EXPECT_EQ(Decide({RegionContinue}), ClickList{});
    EXPECT_EQ(TestSeams::starts, 1);
}

TEST_F(Decision, DismissMakesTheNextDecisionSeeChangedInputs)
{
    g_liveBoardMarks = ThreeMarks;
    Decide({RegionBoardSelect});
    EXPECT_EQ(Decide({RegionClose, RegionDismissRight}), ClickList{13});
    EXPECT_TRUE(g_lastState.IsEmpty());
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{59});
    EXPECT_EQ(TestSeams::starts, 2);
}

TEST_F(Decision, KeepPickIsClearedOnlyByADecisionPastDismissWithoutTheTradeDialog)
{
    struct Step {
        std::vector<int> shown;
        bool keepPickAfter;
    };
    const Step steps[] = {
        {{RegionClose}, true},                    // ends in the dismiss rule
        {{RegionTradeDialog, RegionPlay}, true},  // trade dialog shown
        {{RegionPlay}, false},                    // past dismiss, no trade dialog
    };
    g_keepPick = true;
    for (const Step& step : steps) {
        Decide(step.shown);
        EXPECT_EQ(g_keepPick, step.keepPickAfter) << StateShowing(step.shown).c_str();
    }
}

TEST_F(Decision, SelectionCountIsTakenAtTheFirstSelectionAfterTheWidePrompt)
{
    g_selectionArmed = true;
    g_cachedMarkCount = 5;
    EXPECT_EQ(Decide({RegionWideButton}), ClickList{41});
    EXPECT_FALSE(g_selectionArmed);

    g_liveBoardMarks = {{400, 120}, {430, 150}};
    EXPECT_EQ(Decide({RegionBoardSelect, RegionSelectDone}), ClickList{59}) << "nothing marked yet";
    EXPECT_TRUE(g_selectionArmed);
    EXPECT_EQ(g_cachedMarkCount, 2);

    g_liveBoardMarks = ThreeMarks;
    EXPECT_EQ(Decide({RegionBoardSelect, RegionSelectDone}), ClickList{38}) << "a mark was added";
    EXPECT_EQ(g_cachedMarkCount, 2);
}

namespace {

struct PointScreen {
    const char* name;
    std::vector<int> shown;
    const char* streets;
};

class PointOfAnotherScreen : public Decision, public ::testing::WithParamInterface<PointScreen> {};

} // namespace

// A point written by the partner or trade rule must not come back as the worker's point on a
// later board selection whose inputs equal the last worker start.
TEST_P(PointOfAnotherScreen, IsNotReplayedAsTheWorkersPoint)
{
    GivenPlayerPoints();
    g_liveBoardMarks = ThreeMarks;
    ASSERT_EQ(Decide({RegionBoardSelect}), ClickList{59});
    ASSERT_EQ(g_enginePoint.load(), (PixelPoint{400, 120}));

    g_liveStreets = MakeTradeStreets(GetParam().streets);
    ASSERT_EQ(Decide(GetParam().shown), ClickList{59});
    const PixelPoint otherPoint = g_enginePoint.load();
    ASSERT_NE(otherPoint, (PixelPoint{400, 120}));

    g_liveStreets.clear();
    TestSeams::draw = 1;
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{59});
    EXPECT_EQ(g_enginePoint.load(), (PixelPoint{430, 150}));
    EXPECT_EQ(TestSeams::starts, 2);
}

INSTANTIATE_TEST_SUITE_P(Rules, PointOfAnotherScreen,
                         ::testing::Values(PointScreen{"Partner", {RegionTradePartner}, SplitWith2And4},
                                           PointScreen{"Trade", {RegionTradeDialog, RegionTradeBottomA}, SplitWith2}),
                         CaseName<PointScreen>);

TEST_F(Decision, FailedWorkerStartLeavesNoPointAndWaitsForTheNextChange)
{
    TestSeams::start = WorkerStart::Fail;
    g_enginePoint.store({7, 7});
    g_liveBoardMarks = ThreeMarks;
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{});
    EXPECT_FALSE(g_workerBusy.load());
    EXPECT_EQ(g_enginePoint.load(), NoEnginePoint);
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{});
    EXPECT_EQ(TestSeams::starts, 1);
}

TEST_F(Decision, RunningWorkerKeepsTheEngineCopiesAndBlocksANewStart)
{
    TestSeams::start = WorkerStart::LeavePending;
    g_liveBoardMarks = ThreeMarks;
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{}) << "the worker has stored no point yet";
    EXPECT_TRUE(g_workerBusy.load());

    g_liveBoardMarks.clear();
    EXPECT_EQ(Decide({RegionContinue}), ClickList{});
    EXPECT_EQ(TestSeams::starts, 1);
    EXPECT_EQ(g_engineState, StateShowing({RegionBoardSelect}));
    EXPECT_EQ(g_engineBoardMarks.size(), 3u);

    TestSeams::RunPendingWorker();
    EXPECT_FALSE(g_workerBusy.load());
    EXPECT_EQ(g_enginePoint.load(), (PixelPoint{400, 120}));
    EXPECT_EQ(Decide({RegionContinue}), ClickList{}) << "fresh copies that changed: a new worker, no point yet";
    EXPECT_EQ(TestSeams::starts, 2);
    EXPECT_EQ(g_engineState, StateShowing({RegionContinue}));
}

TEST_F(Decision, WorkerFinishingDuringADecisionDoesNotLetItStartAnother)
{
    TestSeams::start = WorkerStart::LeavePending;
    // Both trade groups done and the user asking more than it gives: the trade rule's free pick
    // draws (the worker finishes then) and finds a card without a click point, so the decision
    // passes on to the worker rule.
    g_liveStreets = MakeStreets("00 12M2M 1M22 102 111 122 110 12");
    g_cashOffer = false;
    Decide({RegionBoardSelect});
    ASSERT_TRUE(g_workerBusy.load());
    ASSERT_EQ(Decide({RegionClose}), ClickList{13}) << "the dismiss makes the next decision see a change";

    TestSeams::duringDraw = TestSeams::RunPendingWorker;
    EXPECT_EQ(Decide({RegionTradeDialog, RegionCashOffer}), ClickList{});
    EXPECT_EQ(TestSeams::draws, 1);
    EXPECT_FALSE(g_workerBusy.load());
    EXPECT_EQ(TestSeams::starts, 1);
}

TEST_F(Decision, RealWorkerStoresItsPointBeforeItClearsTheFlag)
{
    TestSeams::start = WorkerStart::Real;
    TestSeams::draw = 1;
    g_liveBoardMarks = ThreeMarks;
    Decide({RegionBoardSelect});
    for (int i = 0; i < 10000 && g_workerBusy.load(std::memory_order_acquire); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(g_workerBusy.load(std::memory_order_acquire)) << "the worker never finished";
    EXPECT_EQ(g_enginePoint.load(std::memory_order_acquire), (PixelPoint{430, 150}));
    EXPECT_EQ(Decide({RegionBoardSelect}), ClickList{59});
    EXPECT_EQ(TestSeams::starts, 1);
}

TEST_F(Decision, TwoDecisionsInOneSecondDrawAlike)
{
    g_engineSeams.drawAfterSeeding = DrawAfterSeeding;
    g_autoPlay = true;
    for (std::time_t seconds : {0, 1, 2, 1000, 1700000001}) {
        TestSeams::seconds = seconds;
        g_liveStreets = MakeTradeStreets(SplitWith3AndGroup);
        const ClickList first = Decide({RegionTurnButton});
        EXPECT_EQ(Decide({RegionTurnButton}), first) << seconds;
    }
}
