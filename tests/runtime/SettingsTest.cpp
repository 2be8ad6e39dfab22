/*
 * Checks that Settings takes its values from environment variables and falls back to defaults. The
 * variables belong to the whole process, so ScopedEnv sets one and puts the old state back at the
 * end of its scope.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Settings.h"

using runtime::Settings;

namespace {

// Restores the variable so other tests see the default.
class ScopedEnv {
public:
    // The old state is read before qputenv() replaces it. had_ is needed because qgetenv() gives
    // an empty value both for an unset and for an empty variable. The name is kept as a pointer
    // and must outlive the object.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct DpiCase {
    const char* env;  // nullptr: unset
    int expected;
};

void PrintTo(const DpiCase& c, std::ostream* os) {
    *os << (c.env ? c.env : "unset");
}

class SettingsDpi : public testing::TestWithParam<DpiCase> {};

TEST_P(SettingsDpi, DefaultIsOverriddenByEnvironment) {
    const DpiCase& c = GetParam();
    // Declared outside the if so that the override lasts until dpi() has been read.
    std::optional<ScopedEnv> env;
    if (c.env) {
        env.emplace("PELIVO_DPI", c.env);
    } else {
        qunsetenv("PELIVO_DPI");
    }
    EXPECT_EQ(Settings::dpi(), c.expected);
}

// Spaces around a number are ignored, and text that is no number gives the default of 240.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsDpi,
                         testing::Values(DpiCase{nullptr, 240}, DpiCase{"160", 160},
                                         DpiCase{" 640 ", 640}, DpiCase{"many", 240}));

TEST(Settings, InstanceNameIsPerUserUnlessOverridden) {
    {
        // Ends with the inner block, so USER is back to its old value before the override is
        // tested.
        ScopedEnv user("USER", "alice");
        qunsetenv("PELIVO_INSTANCE");
        EXPECT_EQ(Settings::instanceName(), "pelivo-alice");
    }
    ScopedEnv name("PELIVO_INSTANCE", "pelivo-test");
    EXPECT_EQ(Settings::instanceName(), "pelivo-test");
}

}  // namespace
