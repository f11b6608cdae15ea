// A save interrupted at any moment must leave the old record or the new one, never a broken file.
#include "game/core/Player.h"

#include "SaveFixture.h"
#include "engine/core/Log.h"

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Game;
using RoadvexTest::SaveTest;

TEST_F(SaveTest, KilledWhileSavingTheRecordReadsBackOldOrNew) {
    std::mt19937 rng(20261230);
    int lastSeen = 0;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Restart();
            for (int value = Player::ins().Coin + 1;; ++value) {
                Player::ins().Coin = value;
                Player::Save(false, false);
                // Acknowledge only a save that has returned.
                if (::write(fds[1], &value, sizeof value) != sizeof value) ::_exit(1);
            }
        }
        ::close(fds[1]);
        ::usleep(useconds_t(2000 + rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int acked = lastSeen, v = 0;
        while (::read(fds[0], &v, sizeof v) == sizeof v) acked = v;
        ::close(fds[0]);

        Engine::LogCapture log;
        Restart();
        int coin = Player::ins().Coin;
        EXPECT_FALSE(log.Contains("rejected")) << "round " << round;
        EXPECT_FALSE(log.Contains("unreadable")) << "round " << round;
        // The first start sets the coin to 100 before the loop counts on from there.
        if (acked == 0) EXPECT_TRUE(coin == 0 || coin == 100 || coin == 101) << coin;
        else EXPECT_TRUE(coin == acked || coin == acked + 1) << "acked " << acked << ", read " << coin;
        lastSeen = coin;
    }
    EXPECT_GT(lastSeen, 100) << "the child never saved";
}
