/*
 * Checks the conversion of layout units to pixels, units * dpi / 320, across several screen
 * densities.
 */
#include <gtest/gtest.h>

#include "platform/ui/Scale.h"

using ui::Scale;

namespace {

struct Case {
    int dpi;
    double units;
    int px;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.units << "u@" << c.dpi;
}

class ScaleTest : public testing::TestWithParam<Case> {
protected:
    // The density is static state, so it is put back for the tests that follow.
    void TearDown() override { Scale::setRuntimeDpi(Scale::APPLICATION_DPI); }
};

TEST_P(ScaleTest, UnitsOfA320DpiScreenBecomePixels) {
    Scale::setRuntimeDpi(GetParam().dpi);
    EXPECT_EQ(Scale::px(GetParam().units), GetParam().px);
}

// 3 units at 240 dpi are 2.25 and give 2. A density of zero or below leaves the units unscaled.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleTest,
                         testing::Values(Case{320, 360, 360}, Case{640, 360, 720},
                                         Case{160, 640, 320}, Case{240, 3, 2}, Case{0, 100, 100},
                                         Case{-5, 100, 100}));

}  // namespace
