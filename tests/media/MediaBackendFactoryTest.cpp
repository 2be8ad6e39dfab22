/*
 * Covers how the media backend is picked from a setting and the presence of devices, and how a
 * scoped backend temporarily replaces the process-wide instance. The choice is tested as a plain
 * function of its two inputs, so no hardware is needed.
 */
#include <gtest/gtest.h>

#include "platform/media/MediaBackend.h"
#include "platform/media/MediaBackendFactory.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/SyntheticMediaBackend.h"

namespace {

using media::MediaBackendFactory;
using Choice = MediaBackendFactory::Choice;

struct ChoiceCase {
    const char* setting;
    bool anyDevice;
    Choice expected;
};

class BackendChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(BackendChoice, FollowsSettingThenDevices) {
    const auto& c = GetParam();
    EXPECT_EQ(MediaBackendFactory::choose(QString::fromUtf8(c.setting), c.anyDevice), c.expected);
}

// Case and surrounding spaces in the setting do not matter, and "synthetic" wins even when a
// device exists. Asking for "real" without any device still gives the synthetic backend.
INSTANTIATE_TEST_SUITE_P(Table, BackendChoice,
                         ::testing::Values(ChoiceCase{"", true, Choice::Qt},
                                           ChoiceCase{"", false, Choice::Synthetic},
                                           ChoiceCase{"synthetic", true, Choice::Synthetic},
                                           ChoiceCase{" Synthetic ", true, Choice::Synthetic},
                                           ChoiceCase{"real", true, Choice::Qt},
                                           ChoiceCase{"real", false, Choice::Synthetic}));

TEST(InstalledBackend, ScopeInstallsAndRestores) {
    // The suite runs with PELIVO_MEDIA=synthetic, so the default is synthetic and probes nothing.
    media::MediaBackend* before = &media::MediaBackend::instance();
    ASSERT_NE(dynamic_cast<media::SyntheticMediaBackend*>(before), nullptr);
    {
        // The inner block ends the scope's lifetime, so the check after it sees what the
        // destructor put back. Comparing addresses proves it is the same earlier object, not an
        // equal new one.
        media::SyntheticMediaBackend::Script script;
        script.cameraNames = {QStringLiteral("Only")};
        media::ScopedMediaBackend scope(script);
        EXPECT_EQ(&media::MediaBackend::instance(), &scope.backend());
        EXPECT_EQ(media::MediaBackend::instance().cameraNames(), QStringList{"Only"});
    }
    EXPECT_EQ(&media::MediaBackend::instance(), before);
}

}  // namespace
