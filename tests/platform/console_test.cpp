// The console with no backend chosen: the program ends at once with a message, never falling
// back to the memory console of the tests.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/memory_console.h"

namespace {

TEST(ConsoleDeathTest, NoBackendChosenEndsTheProgramWithAMessage) {
    const char message[] = "no console backend was chosen: the program must start the terminal";
    EXPECT_EXIT(
        {
            platform::console_use(nullptr);
            platform::console();
        },
        testing::ExitedWithCode(platform::status_no_console), message);
    EXPECT_EXIT(
        {
            platform::console_use(nullptr);
            platform::key_wait();
        },
        testing::ExitedWithCode(platform::status_no_console), message);
}

TEST(Console, TheChosenBackendIsTheOneUsed) {
    platform::memory_console_start();
    int before = platform::memory_presents();
    platform::console().present();
    EXPECT_EQ(platform::memory_presents(), before + 1);
}

}  // namespace
