#include "app/system_message_box.h"

#include <SDL.h>
#include <SDL_messagebox.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

// A box's process tells its number through the pipe, as it begins.
int s_announcement[2] = {-1, -1};
std::atomic<bool> s_isShowing = false;
std::atomic<pid_t> s_box = 0;
pid_t s_game = 0;
// The last quit signal that came while a box was up.
std::atomic<int> s_quitSignal = 0;

void CloseEnd(int& end) {
    if (end >= 0)
        close(std::exchange(end, -1));
}

void OnQuitSignal(int signal) {
    s_quitSignal = signal;
    if (const pid_t box = s_box; box > 0)
        kill(box, SIGKILL);
}

// In the box's process, before SDL has it show anything.
void TieToTheGame() {
    if (!s_isShowing)
        return;
    // The system ends it with the thread that made it, the game's main thread.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != s_game)
        _exit(EXIT_FAILURE);
    const pid_t self = getpid();
    if (write(s_announcement[1], &self, sizeof self) != sizeof self)
        _exit(EXIT_FAILURE);
}

void LearnTheBox() {
    if (!s_isShowing)
        return;
    // So that a box's process that ends before it tells ends the wait too.
    CloseEnd(s_announcement[1]);
    pid_t box = 0;
    while (read(s_announcement[0], &box, sizeof box) < 0 && errno == EINTR) {
    }
    if (box <= 0)
        return;
    s_box = box;
    // A signal that came while SDL was making the process could not reach it.
    if (s_quitSignal != 0)
        kill(box, SIGKILL);
}

bool QuitIsAsked() {
    if (s_quitSignal != 0)
        return true;
    // SDL turns a signal that came before into a quit event only when it pumps.
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return false;
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT);
}

} // namespace

void ShowSystemMessageBox(std::uint32_t flags, const char* title, const char* text) {
    static const bool isReady = [] {
        s_game = getpid();
        return pthread_atfork(nullptr, LearnTheBox, TieToTheGame) == 0;
    }();
    struct sigaction handling {};
    handling.sa_handler = OnQuitSignal;
    sigemptyset(&handling.sa_mask);
    struct sigaction before[std::size(kQuitSignals)]{};
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
        sigaction(kQuitSignals[i], nullptr, &before[i]);
        // One that the game was started to ignore, it ignores with a box up too.
        if (before[i].sa_handler != SIG_IGN)
            sigaction(kQuitSignals[i], &handling, nullptr);
    }

    if (!QuitIsAsked() && isReady && pipe2(s_announcement, O_CLOEXEC) == 0) {
        s_isShowing = true;
        SDL_ShowSimpleMessageBox(flags, title, text, nullptr);
        s_isShowing = false;
        s_box = 0;
        for (int& end : s_announcement)
            CloseEnd(end);
    }

    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
        sigaction(kQuitSignals[i], &before[i], nullptr);
    // Now to whoever handled it before, SDL as a rule, which asks the game to quit.
    if (const int signal = s_quitSignal; signal != 0)
        raise(signal);
}
