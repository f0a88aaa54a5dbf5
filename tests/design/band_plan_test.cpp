// The band plans: each region's bands in order and apart, Region 2's
// covering Region 1's, and the tuning frequency of a band.
#include "design/band_plan.h"

#include <gtest/gtest.h>

namespace pitank::design {
namespace {

TEST(BandPlan, EachRegionsBandsAreInOrderAndApart)
{
    for (const Region region : {Region::one, Region::two}) {
        const auto bands = band_plan(region);
        ASSERT_EQ(bands.size(), 9u);
        double previous_high = 0;
        for (const Band& b : bands) {
            EXPECT_LT(b.low, b.high) << b.name;
            EXPECT_GT(b.low, previous_high) << b.name;
            previous_high = b.high;
        }
        EXPECT_GE(bands.front().low, 1.8);
        EXPECT_LE(bands.back().high, 29.7);
    }
}

TEST(BandPlan, RegionTwoCoversRegionOnesBandsAndWidensThreeOfThem)
{
    const auto one = band_plan(Region::one), two = band_plan(Region::two);
    int wider = 0;
    for (std::size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(one[k].name, two[k].name);
        EXPECT_LE(two[k].low, one[k].low) << one[k].name;
        EXPECT_GE(two[k].high, one[k].high) << one[k].name;
        if (two[k].low != one[k].low || two[k].high != one[k].high) ++wider;
    }
    EXPECT_EQ(wider, 3);
    EXPECT_EQ(region_of(1), Region::one);
    EXPECT_EQ(region_of(2), Region::two);
    EXPECT_FALSE(region_of(3));
}

TEST(BandPlan, TheTuningFrequencyIsAnEdgeOrTheirMean)
{
    EXPECT_EQ(tuning_frequency(14.0, 14.35, TunePoint::low), 14.0);
    EXPECT_EQ(tuning_frequency(14.0, 14.35, TunePoint::high), 14.35);
    EXPECT_DOUBLE_EQ(tuning_frequency(14.0, 14.35, TunePoint::centre), 14.175);
}

}  // namespace
}  // namespace pitank::design
