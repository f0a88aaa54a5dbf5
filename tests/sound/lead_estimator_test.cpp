#include "platform/sound/lead_estimator.h"

#include <gtest/gtest.h>

namespace pitank {
namespace {

using namespace std::chrono_literals;
using Clock = LeadEstimator::Clock;

constexpr std::uint32_t request = 240;   // 5 ms
constexpr std::uint32_t lateness = 480;  // the room always left for the program

// Requests of 240 samples, `burst` at a time, as often as real time needs them,
// times `speed` (1 is a card that keeps time), from start for the span.
Clock::time_point feed(LeadEstimator& lead, Clock::time_point start, std::chrono::milliseconds span,
                       int burst = 1, double speed = 1.0)
{
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(burst * request / 48000.0 / speed));
    auto when = start;
    for (; when < start + span; when += period) {
        for (int b = 0; b < burst; ++b) lead.record(when, request);
    }
    return when;
}

TEST(LeadEstimator, ACardThatKeepsTimeNeedsOneRequestAndTheRoomForLateness)
{
    LeadEstimator lead;
    const auto now = feed(lead, Clock::now(), 1s);
    EXPECT_NEAR(lead.lead_samples(now), request + lateness, 2);
}

TEST(LeadEstimator, BurstsOfRequestsAreCoveredWhole)
{
    // A server that takes four requests at once every 20 ms runs up to three
    // requests ahead within each burst.
    LeadEstimator lead;
    const auto now = feed(lead, Clock::now(), 1s, 4);
    EXPECT_NEAR(lead.lead_samples(now), 3 * request + request + lateness, 2);
}

TEST(LeadEstimator, ACardFasterThanTheClockNeedsWhatItGainsOverTheWindow)
{
    // 5 % fast: over the two seconds looked back it gains 0.1 s.
    LeadEstimator lead;
    const auto now = feed(lead, Clock::now(), 3s, 1, 1.05);
    EXPECT_NEAR(lead.lead_samples(now), 0.05 * 2 * 48000 + request + lateness, 300);
}

TEST(LeadEstimator, ACardSlowerThanTheClockNeedsNoMore)
{
    LeadEstimator lead;
    const auto now = feed(lead, Clock::now(), 3s, 1, 0.95);
    EXPECT_NEAR(lead.lead_samples(now), request + lateness, 2);
}

TEST(LeadEstimator, OldBurstsAreForgottenAndTheLeadStaysBounded)
{
    LeadEstimator lead;
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i) lead.record(start, request);  // a device filling its buffer
    EXPECT_EQ(lead.lead_samples(start), 48000u / 4);
    const auto now = feed(lead, start + 5ms, 3s);
    EXPECT_NEAR(lead.lead_samples(now), request + lateness, 2);
}

TEST(LeadEstimator, ResetForgetsTheOldDevice)
{
    LeadEstimator lead;
    auto now = feed(lead, Clock::now(), 1s, 8);
    EXPECT_GT(lead.lead_samples(now), 2000u);
    lead.reset();
    now = feed(lead, now, 500ms);
    EXPECT_NEAR(lead.lead_samples(now), request + lateness, 2);
}

}  // namespace
}  // namespace pitank
