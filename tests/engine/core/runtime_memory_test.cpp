#include <sys/resource.h>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <vector>

#include "support/engine_test.h"

namespace duskline {
namespace {

using RuntimeMemoryTest = EngineTest;

double ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// A block of that many megabytes, with every page of it in use.
std::unique_ptr<char[]> Touched(int megabytes) {
    const std::size_t bytes = static_cast<std::size_t>(megabytes) << 20;
    auto block = std::make_unique_for_overwrite<char[]>(bytes);
    for (std::size_t i = 0; i < bytes; i += 4096) block[i] = 1;
    return block;
}

TEST_F(RuntimeMemoryTest, ALargeBlockGoesBackToTheSystemWhenFreedEvenAfterAnother) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "another allocator";
#endif
    // As a load does: a mesh of several megabytes, freed once it is uploaded, then another beside what stays.
    Touched(24).reset();
    auto mesh = Touched(16);
    const auto stays = std::make_unique<std::array<char, 64>>();
    const double held = ResidentMegabytes();
    mesh.reset();
    EXPECT_LT(ResidentMegabytes(), held - 12);
}

TEST_F(RuntimeMemoryTest, WhatAFrameTakesAndLetsGoStaysWithTheAllocatorForTheNext) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "another allocator";
#endif
    // As a frame's drawing does: two megabytes in blocks below the large ones, every page used, then all let go.
    const auto frame = [] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 32; ++i) {
            constexpr std::size_t bytes = 64 * 1024;
            blocks.push_back(std::make_unique_for_overwrite<char[]>(bytes));
            for (std::size_t k = 0; k < bytes; k += 4096) blocks.back()[k] = 1;
        }
    };
    const auto pageFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    frame();
    const long before = pageFaults();
    frame();
    EXPECT_LT(pageFaults() - before, 64) << "the second frame took its pages from the system again";
}

}  // namespace
}  // namespace duskline
