// The short form of `make fuzz`.
#include "fuzz/fuzz_target.h"
#include "fuzz/mutation.h"
#include "platform/text_file.h"
#include "support/fixture_path.h"

#include <gmock/gmock.h>

namespace {

// Replays one fuzz target without the fuzzer, once for each name given at the end. The target
// comes fresh from the test's parameter; its seeds must be accepted, random changes to them must
// not throw, and neither may the kept files whose names start with the target's name.
class FuzzReplay : public testing::TestWithParam<std::string> {
protected:
    const std::unique_ptr<Fuzz::Target> target = Fuzz::Target::Create(GetParam());
};

TEST_P(FuzzReplay, SeedsAreTakenAndTheirMutationsDoNoHarm) {
    constexpr int kMutations = 2000;
    const std::vector<Fuzz::Input> seeds = target->Seeds();
    for (const Fuzz::Input& seed : seeds)
        EXPECT_TRUE(!seed.text.empty() && target->Read(seed)) << seed.ToFile();

    Engine::RandomGenerator chance;
    for (int i = 0; i < kMutations; ++i) {
        Fuzz::Input input = chance.Pick(seeds);
        for (int changes = chance.Range(1, 4); changes > 0; --changes)
            input.text = Fuzz::Mutate(input.text, chance);
        // Read's result is ignored, since a changed input may be refused; an exception is what
        // counts, and the first one ends the test with its input printed.
        ASSERT_NO_THROW(target->Read(input)) << input.ToFile();
    }
}

TEST_P(FuzzReplay, PastFindingsStayMended) {
    for (const auto& file : std::filesystem::directory_iterator(FixturePath("fuzz"))) {
        if (!file.path().filename().string().starts_with(GetParam()))
            continue;
        EXPECT_NO_THROW(target->Read(Fuzz::Input::FromFile(Platform::ReadTextFile(file)))) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzReplay, testing::Values("levels", "remote", "records"),
                         [](const auto& test) { return test.param; });

} // namespace
