#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <random>
#include <string>
#include <string_view>

#include "core/ui/Widgets.h"
#include "shake/Ledger.h"
#include "support/Journey.h"
#include "support/Saves.h"

namespace vexhold::test {

/// The fixture of the tests that mistreat the game. Each device carries its server's state in its data
/// folder, as a desktop's does, so one copy of the folder brings both back.
///
/// As they stand the tests are short and always the same. scripts/shake runs them again and again with
/// VEXHOLD_SHAKE_SEED set, which makes each run longer and different.
class Shaken : public Journey {
public:
    static bool isLongForm();

    /// Gives the device a player at that point of the game, and leaves the game closed.
    void install(Progress progress);
    /// The same with a deed of the caller's before the game closes.
    void install(Progress progress, const std::function<void()>& deed);
    /// Launches the game. Without an address it runs its own server.
    void powerOn(const std::string& serverUrl = "");
    /// Launches it and presses on to the title, and then its start button.
    void startUp(const std::string& serverUrl = "");

    /// Makes the one move that brings a player nearest to the castle, or waits a little.
    void headForCastle();
    void playToCastle();
    /// Presses the picture if it is within reach.
    bool tryPress(std::string_view picture);
    using Journey::press;
    void press(const ui::Face& button) { press(std::string(button.normal)); }
    /// Draws a frame, which is then thrown away.
    void draw();

    /// From the attack menu, straight to that kind of fight.
    void seekOpponent(bool abroad = false);
    /// Sends in some of the soldiers at hand and starts the fight.
    void fight(int soldiers);

    /// Copies the data folder of the closed game, and puts that copy back.
    void keepCopy();
    void restoreCopy();

    /// Examines the files of the closed game: the databases, the preferences and their integrity copies,
    /// none of which may have been set aside. `pref` and `DB` can then be read.
    void expectSoundSave();
    /// Launches the game on the data folder, plays to the castle, closes it again and reads its ledger.
    Ledger ledgerOfNextStart();

    /// Runs `victim` in a child process that ends when it returns, and gives the status that `waitpid`
    /// tells of it. With the game closed this process has no other thread, so it can fork.
    static int runForked(const std::function<void()>& victim);

    /// Reports a figure for scripts/shake to add up.
    static void tally(std::string_view what, long long amount = 1);
    std::size_t below(std::size_t count) { return dice() % count; }

    std::string folderOfServer() const { return dataFolder() + "/server"; }

    bool shortScreen = false;
    std::mt19937 dice{seed()};

private:
    static unsigned seed();
};

/// A `T` in memory that the test shares with the victims that it forks, for them to tell it what they saw.
template <class T>
class Shared {
public:
    Shared() : memory(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory == MAP_FAILED) throw std::bad_alloc();
        new (memory) T{};
    }
    ~Shared() {
        get().~T();
        munmap(memory, sizeof(T));
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T& get() const { return *static_cast<T*>(memory); }
    T* operator->() const { return &get(); }

private:
    void* memory;
};

/// The name of a test's parameter, which is its member `name`.
inline constexpr auto kByName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace vexhold::test
