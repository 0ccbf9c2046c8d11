#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "StreetFixtures.h"

namespace {

struct SplitCase {
    const char* streets;
    int player;
    bool split;
};

class IsSplitWithPlayer : public ::testing::TestWithParam<SplitCase> {};

} // namespace

TEST_P(IsSplitWithPlayer, NeedsTwoGroupsSharedOnlyByTheUserAndThePlayer)
{
    g_engineStreets = MakeStreets(GetParam().streets);
    EXPECT_EQ(Engine::IsSplitWithPlayer(GetParam().player), GetParam().split) << GetParam().streets;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsSplitWithPlayer,
    ::testing::Values(SplitCase{"13 000 000 000 000 000 000 00", 3, false},   // one split group
                      SplitCase{"13 113 000 000 000 000 000 00", 3, true},    // two-street group counts
                      SplitCase{"13 113 000 000 000 000 000 00", 2, false},   // split with 3, not 2
                      SplitCase{"13 110 000 000 000 000 000 31", 3, true},    // last group too
                      SplitCase{"13 103 000 000 000 000 000 00", 3, false},   // nobody's street breaks a group
                      SplitCase{"13 123 000 000 000 000 000 00", 3, false},   // a third owner breaks it
                      SplitCase{"33 333 000 000 000 000 000 00", 3, false},   // no user street
                      SplitCase{"00 000 141 000 000 414 000 00", 4, true}));

namespace {

struct SafeCase {
    const char* streets;
    bool safe;
};

class IsOfferSafe : public ::testing::TestWithParam<SafeCase> {};

} // namespace

TEST_P(IsOfferSafe, MarkedUserStreetMustNotCompleteThePartnersGroup)
{
    g_engineStreets = MakeStreets(GetParam().streets);
    EXPECT_EQ(Engine::IsOfferSafe(), GetParam().safe) << GetParam().streets;
}

INSTANTIATE_TEST_SUITE_P(Cases, IsOfferSafe,
                         ::testing::Values(SafeCase{"12 122 000 000 000 000 000 00", true},      // nothing marked
                                           SafeCase{"12 1M22 000 000 000 000 000 00", false},    // completes 2-2
                                           SafeCase{"1M2 000 000 000 000 000 000 00", false},    // two-street group
                                           SafeCase{"12 1M21 000 000 000 000 000 00", true},     // user owns another
                                           SafeCase{"12 1M20 000 000 000 000 000 00", true},     // nobody's street
                                           SafeCase{"12 122M 000 000 000 000 000 00", true},     // partner's marked
                                           SafeCase{"00 000 000 000 000 000 000 21M", false}));

TEST(CountUserGroups, CountsTwoStreetGroupsLikeTheOthers)
{
    g_engineStreets = MakeStreets("11 000 000 000 111 000 000 10");
    EXPECT_EQ(Engine::CountUserGroups(), 2);
    g_engineStreets = MakeStreets("11 111 111 111 111 111 111 11");
    EXPECT_EQ(Engine::CountUserGroups(), 8);
}

TEST(CountMarked, CountsMarkedStreetsPerSideOverTheWholeList)
{
    g_engineStreets = MakeStreets("1M2M 1M2M2 0M00 000 000 000 000 00 1M 2M");
    EXPECT_EQ(g_engineStreets.size(), 24u);
    EXPECT_EQ(Engine::CountUserMarked(), 3);
    EXPECT_EQ(Engine::CountPartnerMarked(), 3);
}

TEST(GroupQueries, ShorterListsAreReadOnlyAsFarAsTheyGo)
{
    g_engineStreets = MakeStreets("1M2 1");
    EXPECT_FALSE(Engine::IsOfferSafe());
    EXPECT_FALSE(Engine::IsSplitWithPlayer(2));
    EXPECT_EQ(Engine::CountUserGroups(), 0);
    g_engineStreets.clear();
    EXPECT_TRUE(Engine::IsOfferSafe());
    EXPECT_EQ(Engine::CountUserGroups(), 0);
    EXPECT_EQ(Engine::CountUserMarked(), 0);
}
