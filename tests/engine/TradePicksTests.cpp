#include <vector>

#include "EngineFixture.h"

namespace {

constexpr int NoCard = -1;

PixelPoint PointOfCard(int position)
{
    return position == NoCard ? NoEnginePoint : ClickPointOf(position);
}

struct TradePickCase {
    const char* name;
    const char* streets;
    int draw;
    int card;           // position whose click point is returned, NoCard for (-1, -1)
    bool keepPickAfter;
};

class PickTradeStreet : public EngineFixture, public ::testing::WithParamInterface<TradePickCase> {};

const std::vector<TradePickCase> TradePickCases = {
    {"AsksForThePartnersCard", "12 000 000 000 000 000 000 00", 0, 1, false},
    {"AskedCardBeforeOwnMarkedCard", "1M2 112 000 000 000 000 000 00", 0, 1, false},
    {"TakesBackOwnMarkedCardOfFirstGroup", "1M2M 000 000 000 000 000 000 00", 0, 0, false},
    {"OnlyOneSplitGroupDone", "12M 000 000 000 000 000 000 00", 0, NoCard, false},
    {"OffersOwnCardOfSecondGroup", "12M 112 000 000 000 000 000 00", 0, 2, false},
    {"TakesBackPartnersMarkedCardOfSecondGroup", "12M 1M1M2M 000 000 000 000 000 00", 0, 4, false},
    {"UnsplitMarkBeforeLaterGroups", "00 0M00 122 112 000 000 000 00", 0, 2, false},
    {"ThirdSplitGroupMarkTakenBack", "12M 1M1M2 1M22 000 000 000 000 00", 0, 5, false},
    {"ThirdSplitGroupUnmarkedLeftAlone", "12M 1M1M2 122 000 000 000 000 00", 0, NoCard, false},
    {"GivesAsManyAsAsked", "00 12M2M 1M1M2 102 000 000 000 00", 0, NoCard, false},
    {"AddsAFreeCardWhenGivingFewer", "00 12M2M 1M22 102 111 122 110 12", 4, 17, true},
    {"HandsOverEvenWithoutAFreeCard", "00 12M2M 1M22 000 111 122 000 12", 0, NoCard, true},
};

} // namespace

TEST_P(PickTradeStreet, WalksTheGroupsThenAddsFreeCards)
{
    const TradePickCase& c = GetParam();
    g_engineStreets = MakeTradeStreets(c.streets);
    TestSeams::draw = c.draw;
    EXPECT_EQ(Engine::PickTradeStreet(), PointOfCard(c.card));
    EXPECT_EQ(g_keepPick, c.keepPickAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickTradeStreet, ::testing::ValuesIn(TradePickCases),
                         CaseName<TradePickCase>);

namespace {

struct FreePickCase {
    const char* streets;
    std::vector<int> candidates; // positions in board order
};

class PickFreeTradeStreet : public EngineFixture, public ::testing::WithParamInterface<FreePickCase> {};

} // namespace

TEST_P(PickFreeTradeStreet, DrawsAmongUserCardsFreeToAdd)
{
    const FreePickCase& c = GetParam();
    g_engineStreets = MakeTradeStreets(c.streets);
    const int count = static_cast<int>(c.candidates.size());
    for (int draw = 0; draw < count + 1; ++draw) {
        TestSeams::draw = draw;
        EXPECT_EQ(Engine::PickFreeTradeStreet(), ClickPointOf(c.candidates[static_cast<size_t>(draw % count)]))
            << c.streets << " draw " << draw;
        EXPECT_EQ(g_prevPickIndex, draw % count);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickFreeTradeStreet,
    ::testing::Values(FreePickCase{"10 000 000 000 000 000 000 00", {0}},
                      FreePickCase{"13 000 000 000 000 000 000 00", {0}},       // the other is neither 1 nor 2
                      FreePickCase{"11 112 122 110 100 000 000 01", {2, 3, 8, 9, 11, 21}},
                      FreePickCase{"12 1M10 110 000 000 000 000 00", {5, 6}})); // a group with a mark is out

TEST_F(PickFreeTradeStreet, NoCandidateDrawsNothing)
{
    for (const char* streets : {"11 111 122 000 000 000 000 12", "10M 1M00 000 000 000 000 000 00", ""}) {
        g_engineStreets = MakeTradeStreets(streets);
        EXPECT_EQ(Engine::PickFreeTradeStreet(), NoEnginePoint) << streets;
    }
    EXPECT_EQ(TestSeams::draws, 0);
}

TEST_F(PickTradeStreet, KeptPickReusesItsIndexWhileTheDialogStaysOpen)
{
    g_engineStreets = MakeTradeStreets("00 12M2M 1M22 102 111 122 110 12");
    TestSeams::draw = 4;
    ASSERT_EQ(Engine::PickTradeStreet(), ClickPointOf(17));
    ASSERT_TRUE(g_keepPick);

    TestSeams::draw = 0;
    EXPECT_EQ(Engine::PickTradeStreet(), ClickPointOf(17)) << "the walk is skipped and the index kept";
    EXPECT_EQ(TestSeams::draws, 1);

    g_engineStreets[17].marked = true;
    EXPECT_EQ(Engine::PickTradeStreet(), NoEnginePoint) << "giving as many as asked: no free card";
}

// The kept index may point past a candidate list that has shrunk since it was drawn.
TEST_F(PickTradeStreet, KeptIndexPastAShrunkenListIsDrawnAfresh)
{
    g_engineStreets = MakeTradeStreets("00 12M2M 1M22 102 111 122 110 12");
    TestSeams::draw = 2;
    ASSERT_EQ(Engine::PickTradeStreet(), ClickPointOf(18));
    ASSERT_EQ(g_prevPickIndex, 2);

    g_engineStreets[17].owner = 2; // group 7 holds no user card any more
    g_engineStreets[18].owner = 0;
    TestSeams::draw = 3;
    EXPECT_EQ(Engine::PickTradeStreet(), ClickPointOf(8));
    EXPECT_EQ(g_prevPickIndex, 0);
    EXPECT_EQ(TestSeams::draws, 2);
}
