// What the real game costs, played by the driver. Run from the project's folder. The "Window" ones need a display.
#include "app/frame_clock.h"
#include "engine/audio/audio_device.h"
#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/render/page_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_ptr.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "map/hud/back_to_home.h"
#include "map/hud/target_screen.h"
#include "platform/preferences.h"
#include "playtest/driver.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/gui_transition_screen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>

using namespace Engine;
using Playtest::Driver;

namespace {

struct BenchScene {
    const char* name;
    const char* setUp;
    // The part that is measured.
    const char* play;
};

constexpr const char* kMapDrags =
    "drag 360 400 360 1000\nwait 2\ndrag 360 400 360 1000\nwait 2\ndrag 360 1000 360 400\nwait 2";

constexpr BenchScene kScenes[]{
    {"forty_rows", "ads empty\nlevel-file bench/forty_rows.board\nclick play\nuntil aiming", "bot"},
    {"map", "ads empty\nset SAVE_HIGHEST_LEVEL 2\nmap", kMapDrags},
    // As a player sees it in ordinary play: with the events that start on their own at that level beside it.
    {"map_events", "ads empty\nset SAVE_HIGHEST_LEVEL 59\nset shown_unlock_level_tutorial 1\nmap\ndismiss", kMapDrags},
    {"shop",
     "ads empty\nset SAVE_HIGHEST_LEVEL 59\nset shown_unlock_level_tutorial 1\nmap\ndismiss\nclick shop\nuntil popup "
     "IAP Shop Popup",
     "wait 3"},
    {"event_popup",
     "ads empty\nset SAVE_HIGHEST_LEVEL 59\nset shown_unlock_level_tutorial 1\nmap\ndismiss\nclick "
     "event_collect_chestnut\nuntil popup Popup_QuestEvent",
     "wait 3"},
};

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(values.size() - 1)));
}

// The most that the process has held at once.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    return 0;
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void GameLogic(benchmark::State& state, const BenchScene& scene) {
    Driver driver;
    driver.RunScript(scene.setUp);
    std::vector<double> frames;
    std::vector<double> cpuFrames;
    driver.SetFrameTimer([&](double cost) {
        frames.push_back(cost);
        cpuFrames.push_back(driver.LastFrameCpuMilliseconds());
    });
    const double start = Time::RealNow();
    for (auto _ : state) {
        const double cost = Milliseconds([&] { driver.RunScript(scene.play); });
        state.counters["times_real_time"] = (Time::RealNow() - start) * 1000 / cost;
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = Percentile(frames, 50);
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["worst_ms"] = Percentile(frames, 100);
    state.counters["worst_cpu_ms"] = Percentile(cpuFrames, 100);
}

void TwoHundredSceneChanges(benchmark::State& state) {
    Driver driver;
    const auto changeScenes = [&](int count) {
        for (int i = 0; i < count; i += 2)
            driver.RunScript("level 2\nuntil button play\nmap");
    };
    driver.Run("ads empty");
    changeScenes(20);
    state.counters["before_mb"] = ResidentMegabytes();
    for (auto _ : state)
        changeScenes(200);
    state.counters["after_mb"] = ResidentMegabytes();
}

// A frame's save, as after a booster is used: two keys changed in a profile that has played up to the map. The
// folder is on the same disk as the temporary ones, as a player's is on theirs.
void SaveInAFrame(benchmark::State& state) {
    constexpr int kSaves = 200;
    std::string folderName = (std::filesystem::temp_directory_path() / "save-XXXXXX").string();
    if (!mkdtemp(folderName.data())) {
        state.SkipWithError("cannot make a folder for the save");
        return;
    }
    const std::filesystem::path folder = folderName;
    Driver(Playtest::Options{.saveFolder = folder}).RunScript("ads empty\nset SAVE_HIGHEST_LEVEL 59\nmap");
    std::vector<double> saves;
    {
        Platform::Preferences preferences(folder);
        for (auto _ : state) {
            for (int i = 0; i < kSaves; ++i) {
                preferences.SetInt("gold", 1000 + i);
                preferences.SetInt("booster_amount_rainbow", i);
                saves.push_back(Milliseconds([&] { preferences.Save(); }));
            }
        }
    }
    state.counters["saves"] = static_cast<double>(saves.size());
    state.counters["median_ms"] = Percentile(saves, 50);
    state.counters["p99_ms"] = Percentile(saves, 99);
    state.counters["worst_ms"] = Percentile(saves, 100);
    std::filesystem::remove_all(folder);
}

// Draws as the game's own loop does: the first frame of a scene begins its plan of pages. Made after the run's World.
class LoopDrawer {
public:
    LoopDrawer() {
        Scenes::OnLoaded().Connect(&m_owner, [this](const std::string&) { m_isNewScene = true; });
    }

    // Answers whether the frame began a scene.
    bool Draw(RenderBackend& backend) {
        if (!std::exchange(m_isNewScene, false)) {
            m_renderer.Draw(Node::Root(), backend);
            return false;
        }
        m_renderer.BeginScene(Node::Root(), backend);
        return true;
    }

private:
    Object m_owner;
    Renderer m_renderer;
    bool m_isNewScene = true;
};

// Passes frames on to the window, or only counts their draw calls, and can show the last one again, which is all
// that a bare SDL loop would do. It notes every page that it is given to copy.
class RepeatingBackend : public RenderBackend {
public:
    explicit RepeatingBackend(RenderBackend& window) : m_window(window) {}

    void SetShown(bool shown) { m_shown = shown; }
    Vec2 FrameSize() const override { return m_window.FrameSize(); }
    void Submit(const DrawList& list, Color background) override {
        m_last = &list;
        m_drawCalls = list.Batches().size();
        if (m_shown)
            m_window.Submit(list, background);
    }
    bool IsReady(const Texture& page) const override { return m_window.IsReady(page); }
    void BeginCopy(const Texture& page) override {
        m_copied.insert(&page);
        m_window.BeginCopy(page);
    }
    void CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) override {
        m_window.CopyRows(page, y, rows, pixels);
    }
    void EndCopy(const Texture& page) override { m_window.EndCopy(page); }
    void Release(const Texture& page) override { m_window.Release(page); }
    void Repeat() { m_window.Submit(*m_last, Color::Black()); }
    std::size_t DrawCalls() const { return m_drawCalls; }
    const std::set<const Texture*>& Copied() const { return m_copied; }

private:
    RenderBackend& m_window;
    std::set<const Texture*> m_copied;
    const DrawList* m_last = nullptr;
    std::size_t m_drawCalls = 0;
    bool m_shown = true;
};

void WindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Window> window;
        std::optional<Driver> driver;
        std::optional<LoopDrawer> drawer;
        state.counters["first_frame_ms"] = Milliseconds([&] {
            window.emplace("bench", Playtest::Options{}.screenSize);
            driver.emplace();
            drawer.emplace();
            // The splash is loaded at the end of the first step, and shown in the second.
            driver->Step();
            driver->SetDraw([&] { drawer->Draw(window->Backend()); });
            driver->Step();
        });
    }
}

void WindowFrame(benchmark::State& state, const BenchScene& scene) {
    // Drawing each frame of a whole level without a graphics card would take minutes, so the others are only counted.
    constexpr int kDrawEvery = 10;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Window window("bench", Playtest::Options{}.screenSize);
    RepeatingBackend backend(window.Backend());
    Driver driver;
    LoopDrawer drawer;
    driver.RunScript(scene.setUp);
    // A bare loop has its textures in hand before it starts, so the first frame, which reads and uploads all of
    // them, is not counted.
    drawer.Draw(backend);

    const auto isDrawn = [] { return Time::Frame() % kDrawEvery == 0; };
    std::vector<double> full, bare;
    std::size_t mostDrawCalls = 0;
    driver.SetDraw([&] {
        backend.SetShown(isDrawn());
        drawer.Draw(backend);
        mostDrawCalls = std::max(mostDrawCalls, backend.DrawCalls());
    });
    driver.SetFrameTimer([&](double cost) {
        if (!isDrawn())
            return;
        full.push_back(cost);
        bare.push_back(Milliseconds([&] { backend.Repeat(); }));
    });
    for (auto _ : state)
        driver.RunScript(scene.play);

    // What stays on the screen once the play is over: a level's last popup, or the map where the drags left it.
    driver.SetFrameTimer({});
    driver.SetDraw([&] {
        backend.SetShown(false);
        drawer.Draw(backend);
    });
    driver.RunScript("wait 2");

    const auto mean = [](const auto& costs) { return std::reduce(costs.begin(), costs.end()) / costs.size(); };
    state.counters["full_ms"] = mean(full);
    state.counters["bare_ms"] = mean(bare);
    state.counters["ratio"] = mean(full) / mean(bare);
    state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
    state.counters["end_draw_calls"] = static_cast<double>(backend.DrawCalls());
}

// A new folder for a save; empty if none can be made.
std::optional<std::filesystem::path> FreshFolder(const char* name, benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", name)).string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a folder for the save");
        return {};
    }
    return folder;
}

// Forks. The child, for which it answers 0, has its home and save in `folder` and writes its output to `log` there.
pid_t ForkInto(const std::filesystem::path& folder, const std::string& log) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        const int output = open((folder / log).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    return child;
}

// What a thread or a process has used so far: seconds of CPU, and how often it gave up the CPU of its own accord,
// as it does to sleep or to wait.
struct Use {
    double cpuSeconds = 0;
    double waits = 0;
};

Use UseOf(const std::filesystem::path& proc) {
    Use use;
    std::stringstream stat;
    stat << std::ifstream(proc / "stat").rdbuf();
    // The name, in brackets, may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(stat.str().substr(stat.str().rfind(')') + 1));
    std::string field;
    for (int i = 0; i < 11; ++i)
        fields >> field;
    double userTicks = 0;
    double systemTicks = 0;
    fields >> userTicks >> systemTicks;
    use.cpuSeconds = (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream status(proc / "status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("voluntary_ctxt_switches:"))
            use.waits = std::stod(line.substr(line.find(':') + 1));
    return use;
}

// The game itself, on a fresh save in a folder of its own, left alone on its title screen.
void WindowIdleScreen(benchmark::State& state) {
    // The splash and the loading are over well before this.
    constexpr auto kSettling = std::chrono::seconds(8);
    constexpr auto kMeasured = std::chrono::seconds(5);
    constexpr auto kLongestQuit = std::chrono::seconds(10);
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "flumo";
    const std::optional<std::filesystem::path> fresh = FreshFolder("idle", state);
    if (!fresh)
        return;
    const std::filesystem::path& folder = *fresh;
    for (auto _ : state) {
        const pid_t child = ForkInto(folder, "log.txt");
        if (child == 0) {
            execl(game.c_str(), game.c_str(), nullptr);
            _exit(127);
        }
        const std::filesystem::path thread = fmt::format("/proc/{0}/task/{0}", child);
        const std::filesystem::path process = fmt::format("/proc/{}", child);
        std::this_thread::sleep_for(kSettling);
        const Use threadBefore = UseOf(thread);
        const Use processBefore = UseOf(process);
        const double seconds = Milliseconds([&] { std::this_thread::sleep_for(kMeasured); }) / 1000;
        const Use threadAfter = UseOf(thread);
        const Use processAfter = UseOf(process);

        // It quits in order on SIGTERM, as on closing its window.
        kill(child, SIGTERM);
        int status = 0;
        const auto quitting = std::chrono::steady_clock::now();
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - quitting > kLongestQuit)
                kill(child, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            const std::string log = (folder / "log.txt").string();
            state.SkipWithError(fmt::format("the game did not quit in order ({}); see {}", status, log).c_str());
            return;
        }
        // A loop that did not sleep would keep its thread busy all the time and seldom wait.
        state.counters["main_thread_busy"] = (threadAfter.cpuSeconds - threadBefore.cpuSeconds) / seconds;
        state.counters["main_thread_waits_per_s"] = (threadAfter.waits - threadBefore.waits) / seconds;
        // With the virtual display's software renderer, whose threads run in the game's process.
        state.counters["process_cores"] = (processAfter.cpuSeconds - processBefore.cpuSeconds) / seconds;
    }
    std::filesystem::remove_all(folder);
}

// Goes back and forth between the map and a level, and between the map and home, in a window, drawing every frame and
// stepping the game by the wall clock as the game's own loop does, and watches what a player would see of it. Each
// change happens under a cover; while the leaves stand closed the picture stands still, and a long wait then shows
// nothing. A picture that moves is timed from the one shown before it, and the longest of those waits is a stutter
// that can be seen, given apart too for the level target's cover, under which a level or the map is built while its
// rays turn; the largest step that the game is given is how far an animation leaps.
void WindowSceneChanges(benchmark::State& state) {
    constexpr int kChanges = 10;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Window window("bench", Playtest::Options{}.screenSize);
    Driver driver;
    LoopDrawer drawer;
    FrameClock clock;
    std::vector<double> prepared;
    const auto isStill = [] {
        if (!GlobalUIManager::InstanceExists())
            return false;
        const Ref<GUITransitionScreen>& cover = GlobalUIManager::Instance().transitionScreen;
        return cover && cover->CurrentState() == GUITransitionScreen::State::SHOW && !cover->IsMoving();
    };
    const auto isClosing = [] {
        if (!GlobalUIManager::InstanceExists())
            return false;
        const Ref<GUITransitionScreen>& cover = GlobalUIManager::Instance().transitionScreen;
        return cover && cover->CurrentState() == GUITransitionScreen::State::HIDE && cover->IsMoving();
    };
    const auto isUnderTarget = [] {
        return GlobalUIManager::InstanceExists() && GlobalUIManager::Instance().targetScreen &&
               GlobalUIManager::Instance().targetScreen->IsShown();
    };
    // Timed from one picture shown to the next: a scene is built after the frame that asked for it has been shown,
    // so what a player waits for then lies between two pictures.
    struct Shown {
        double sinceLastMs;
        bool isStill;
        bool isUnderTarget;
        bool isClosing;
    };
    std::vector<Shown> pictures;
    auto shown = std::chrono::steady_clock::now();
    // As the game's own loop draws.
    driver.SetDraw([&] {
        if (const auto start = FrameClock::Clock::now(); drawer.Draw(window.Backend())) {
            clock.LeaveOut(start);
            prepared.push_back(std::chrono::duration<double, std::milli>(FrameClock::Clock::now() - start).count());
        }
        const auto now = std::chrono::steady_clock::now();
        pictures.push_back({std::chrono::duration<double, std::milli>(now - std::exchange(shown, now)).count(),
                            isStill(), isUnderTarget(), isClosing()});
    });
    struct Frame {
        double costMs;
        float step;
        bool isBuilt;
    };
    std::vector<Frame> frames;
    std::uint64_t loads = 0;
    float step = 0;
    driver.SetFrameTimer([&](double cost) {
        const bool built = std::exchange(loads, Scenes::LoadCount()) != loads;
        frames.push_back({cost, step, built});
        step = clock.Next();
        driver.SetFrameSeconds(step);
    });
    // The map's way home, behind the leaves as its button goes.
    driver.AddCommand("home", [](Driver&, Playtest::Arguments&, Json&) { LeaveMapForHome(); });
    driver.RunScript("ads empty\nset SAVE_HIGHEST_LEVEL 2\nset SAVE_FIRST_TIME_CLICK_PLAY 1\nmap\nwait 1");
    frames.clear();
    prepared.clear();
    pictures.clear();
    for (auto _ : state)
        for (int i = 0; i < kChanges; i += 2)
            driver.RunScript("level 2\nuntil button play\nwait 1\nmap\nwait 1\nhome\nuntil scene Home\nwait 1\ntap "
                             "play\nuntil scene Map\nwait 1");

    std::vector<double> builds, firstDrawn, moving, underTarget, still, steps, firstClosing;
    bool hasClosedOnce = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        if (frame.isBuilt)
            builds.push_back(frame.costMs);
        if (i > 0 && frames[i - 1].isBuilt)
            firstDrawn.push_back(frame.costMs);
        steps.push_back(frame.step * 1000.0);
    }
    // A wait is what the picture before it stands for: under the cover, up to the picture in which the cover opens.
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        const Shown& picture = pictures[i];
        (picture.isStill && pictures[i - 1].isStill ? still : moving).push_back(picture.sinceLastMs);
        if (pictures[i - 1].isUnderTarget)
            underTarget.push_back(picture.sinceLastMs);
        // The first time in the run that the leaves close, as their page is first drawn.
        hasClosedOnce = hasClosedOnce || (!picture.isClosing && !firstClosing.empty());
        if (picture.isClosing && !hasClosedOnce)
            firstClosing.push_back(picture.sinceLastMs);
    }
    state.counters["changes"] = static_cast<double>(builds.size());
    state.counters["build_worst_ms"] = Percentile(builds, 100);
    state.counters["first_median_ms"] = Percentile(firstDrawn, 50);
    state.counters["first_worst_ms"] = Percentile(firstDrawn, 100);
    state.counters["prepare_median_ms"] = Percentile(prepared, 50);
    state.counters["prepare_worst_ms"] = Percentile(prepared, 100);
    state.counters["moving_median_ms"] = Percentile(moving, 50);
    state.counters["moving_p99_ms"] = Percentile(moving, 99);
    state.counters["moving_worst_ms"] = Percentile(moving, 100);
    state.counters["still_worst_ms"] = still.empty() ? 0 : Percentile(still, 100);
    state.counters["target_worst_ms"] = underTarget.empty() ? 0 : Percentile(underTarget, 100);
    state.counters["leaves_first_worst_ms"] = firstClosing.empty() ? 0 : Percentile(firstClosing, 100);
    state.counters["step_worst_ms"] = Percentile(steps, 100);
}

// The memory rows run in processes of their own, each a fresh start, so that nothing else that this program has done
// counts. The variable names the part to play and the file for its figures.
constexpr const char* kChildVariable = "FLUMO_BENCH_MEMORY";
constexpr const char* kPagesVariable = "FLUMO_BENCH_PAGES";

using Figures = std::map<std::string, double>;

void Report(const Figures& figures) {
    const std::string variable = std::getenv(kChildVariable);
    std::ofstream out(variable.substr(variable.find(':') + 1));
    for (const auto& [name, value] : figures)
        out << name << ' ' << value << '\n';
}

// The game as a player meets it on a fresh save: the title, level 1 played to its end, the map and the shop, every
// frame drawn in a window and with sound, as build/flumo runs it.
void GameInWindow(const std::filesystem::path& pagesFile) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Window window("bench", Playtest::Options{}.screenSize);
    const AudioDevice audio;
    RepeatingBackend backend(window.Backend());
    Driver driver;
    LoopDrawer drawer;
    driver.SetDraw([&] { drawer.Draw(backend); });
    // The kernel keeps its counts of resident memory loosely, and its mark of the highest has come out a few megabytes
    // below an earlier reading; so the resident size is read after every frame too, and the highest of all counts.
    double highest = 0;
    driver.SetFrameTimer([&](double) { highest = std::max(highest, ResidentMegabytes()); });
    const auto peak = [&] { return std::max(PeakResidentMegabytes(), highest); };
    Figures figures;
    driver.RunScript("until button play\nwait 2");
    figures["title_mb"] = peak();
    driver.RunScript("tap play\nbot\nuntil popup Win Popup\nwait 8");
    figures["level_mb"] = peak();
    driver.RunScript("tap next\nuntil scene Map\nwait 2\ndismiss\nclick shop\nuntil popup IAP Shop Popup\nwait 3");
    figures["peak_mb"] = peak();

    std::ofstream pages(pagesFile);
    double megabytes = 0;
    for (const Texture* page : backend.Copied()) {
        pages << page->Width() << ' ' << page->Height() << ' ' << page->File().string() << '\n';
        megabytes += page->Width() * page->Height() * 4.0 / (1 << 20);
    }
    figures["pages_mb"] = megabytes;
    Report(figures);
}

// What SDL alone holds for the same pages: a window of the same size, the same renderer, and every page that the game
// drew on its way read, uploaded and drawn once, its pixels freed as the game frees them.
void BareSdl(const std::filesystem::path& pagesFile) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return;
    constexpr float kShareOfDesktop = 0.92f;
    const Vec2 screen = Playtest::Options{}.screenSize;
    float scale = 1;
    if (SDL_Rect desktop{}; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = std::min(1.0f, kShareOfDesktop * std::min(desktop.w / screen.x, desktop.h / screen.y));
    const SdlPtr<SDL_Window> window(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                     static_cast<int>(screen.x * scale),
                                                     static_cast<int>(screen.y * scale), SDL_WINDOW_RESIZABLE));
    const SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    std::vector<SdlPtr<SDL_Texture>> textures;
    double highest = 0;
    std::ifstream pages(pagesFile);
    int width = 0;
    int height = 0;
    for (std::string file; pages >> width >> height && std::getline(pages >> std::ws, file);) {
        // Read as the game reads a page, and let go once it is uploaded.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        const Texture page(width, height, file);
        PageReader reader(page);
        std::vector<Rgba> rows(static_cast<std::size_t>(reader.BandRows()) * width);
        while (!reader.IsAtEnd()) {
            const SDL_Rect band{0, reader.NextRow(), width, std::min(reader.BandRows(), height - reader.NextRow())};
            reader.Read(band.h, rows.data());
            SDL_UpdateTexture(texture, &band, rows.data(), width * static_cast<int>(sizeof(Rgba)));
        }
        ReturnFreedMemory();
        SDL_RenderCopy(renderer.get(), texture, nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        textures.emplace_back(texture);
        // Read as the game's is, after every frame.
        highest = std::max(highest, ResidentMegabytes());
    }
    Report(
        {{"peak_mb", std::max(PeakResidentMegabytes(), highest)}, {"textures", static_cast<double>(textures.size())}});
}

void MemoryChild(benchmark::State& state) {
    const std::string part = std::getenv(kChildVariable);
    for (auto _ : state) {
        if (part.starts_with("game:"))
            GameInWindow(std::getenv(kPagesVariable));
        else
            BareSdl(std::getenv(kPagesVariable));
    }
}

// Runs one part in a fresh process of this program and reads its figures.
std::optional<Figures> RunChild(const std::string& part, const std::filesystem::path& folder) {
    const std::filesystem::path figuresFile = folder / (part + ".txt");
    const pid_t child = ForkInto(folder, part + ".log");
    if (child == 0) {
        setenv(kChildVariable, (part + ":" + figuresFile.string()).c_str(), 1);
        setenv(kPagesVariable, (folder / "pages.txt").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl("/proc/self/exe", "bench", "--benchmark_filter=^MemoryChild", nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    Figures figures;
    std::ifstream in(figuresFile);
    std::string name;
    for (double value = 0; in >> name >> value;)
        figures[name] = value;
    return figures;
}

// The peak resident memory of the game in a window on its way from the title over level 1 to the map and the shop,
// and that of a bare SDL program that uploads the same pages.
void WindowMemory(benchmark::State& state) {
    const std::optional<std::filesystem::path> fresh = FreshFolder("memory", state);
    if (!fresh)
        return;
    const std::filesystem::path& folder = *fresh;
    for (auto _ : state) {
        const std::optional<Figures> game = RunChild("game", folder);
        const std::optional<Figures> bare = game ? RunChild("bare", folder) : std::nullopt;
        if (!game || !bare) {
            state.SkipWithError(fmt::format("a part failed; see the logs in {}", folder.string()).c_str());
            return;
        }
        for (const auto& [name, value] : *game)
            state.counters[name] = value;
        state.counters["bare_mb"] = bare->at("peak_mb");
        state.counters["ratio"] = game->at("peak_mb") / bare->at("peak_mb");
    }
    std::filesystem::remove_all(folder);
}

void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kRegistered = [] {
    if (std::getenv(kChildVariable)) {
        Once(benchmark::RegisterBenchmark("MemoryChild", MemoryChild));
        return true;
    }
    Once(benchmark::RegisterBenchmark("TwoHundredSceneChanges", TwoHundredSceneChanges));
    Once(benchmark::RegisterBenchmark("SaveInAFrame", SaveInAFrame));
    Once(benchmark::RegisterBenchmark("WindowMemory", WindowMemory));
    Once(benchmark::RegisterBenchmark("WindowSceneChanges", WindowSceneChanges));
    Once(benchmark::RegisterBenchmark("WindowFirstFrame", WindowFirstFrame));
    Once(benchmark::RegisterBenchmark("WindowIdleScreen", WindowIdleScreen));
    for (const BenchScene& scene : kScenes) {
        Once(benchmark::RegisterBenchmark(fmt::format("GameLogic/{}", scene.name).c_str(), GameLogic, scene));
        Once(benchmark::RegisterBenchmark(fmt::format("WindowFrame/{}", scene.name).c_str(), WindowFrame, scene));
    }
    return true;
}();

} // namespace
