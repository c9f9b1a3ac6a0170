// libFuzzer around one target, named by FUZZ_TARGET. The first folder on the command line gets the seeds.
#include "engine/core/guard.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/mutation.h"
#include "platform/text_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

Fuzz::Target* s_target = nullptr;

// libFuzzer reads coverage from this section. GCC has no counters of its own, only a call at every basic block.
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] std::uint8_t s_counters[1 << 15];

Fuzz::Input ToInput(const std::uint8_t* data, std::size_t size) {
    return Fuzz::Input::FromFile({reinterpret_cast<const char*>(data), size});
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// The linker sends the compiler's coverage hook here, under the name it gives it.
[[gnu::no_sanitize("address", "undefined")]] void
__wrap___sanitizer_cov_trace_pc() { // NOLINT(bugprone-reserved-identifier)
    constexpr std::uintptr_t kShortestBlock = 4;
    ++s_counters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / kShortestBlock % sizeof s_counters];
}

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* name = std::getenv("FUZZ_TARGET");
    // Never destroyed: libFuzzer leaves by exit(), when the game's own statics may be gone already.
    s_target = Fuzz::Target::Create(name ? name : "").release();

    const std::span arguments(*argv + 1, *argc - 1);
    const auto corpus = std::ranges::find_if(arguments, [](char* each) { return std::filesystem::is_directory(each); });
    int number = 0;
    if (corpus != arguments.end())
        for (const Fuzz::Input& seed : s_target->Seeds())
            Platform::WriteTextFile(fmt::format("{}/seed_{}", *corpus, ++number), seed.ToFile());
    return 0;
}

// Half the changes respect the syntax and half are libFuzzer's. The key stays: with another, nothing would be read.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Engine::RandomGenerator chance(seed);
    Fuzz::Input input = ToInput(data, size);
    const std::size_t header = input.key.size() + 1;
    if (header >= size || header >= maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    if (chance.Range(0, 2) == 0)
        return header + LLVMFuzzerMutate(data + header, std::min(size, maxSize) - header, maxSize - header);
    input.text = Fuzz::Mutate(input.text, chance);
    return input.ToFile().copy(reinterpret_cast<char*>(data), maxSize);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    s_target->Read(ToInput(data, size));
    if (!Engine::TakeCaughtExceptions().empty())
        std::abort();
    return 0;
}

} // extern "C"
