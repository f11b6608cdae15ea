// Runs the fuzz entry point without libFuzzer: over the seeds, every cut of them, deterministic
// bit flips and byte overwrites, and any corpus files given on the command line.
#include "FuzzSeeds.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

// Defined, like Seeds(), by the fuzz target linked with this driver. Each target defines both
// names, so an executable can hold only one target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    Engine::Debug::SetEcho(false);  // every rejected input logs a line
    std::vector<std::vector<uint8_t>> inputs = RoadvexFuzz::Seeds();
    for (int i = 1; i < argc; ++i) {
        // With an error code, a path that cannot be examined is skipped instead of throwing.
        std::error_code ec;
        std::filesystem::path p(argv[i]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(p, ec)) {
            for (auto& e : std::filesystem::directory_iterator(p, ec))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (std::filesystem::is_regular_file(p, ec)) {
            files.push_back(p);
        }
        for (auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // The fixed seed makes the edits repeat from run to run as long as the inputs and their order
    // stay the same.
    std::mt19937 rng(12345);
    size_t runs = 0;
    for (auto& seed : inputs) {
        // The bound is inclusive: a 12-byte seed gives 13 runs, from the empty prefix to the
        // whole.
        for (size_t n = 0; n <= seed.size(); ++n, ++runs) LLVMFuzzerTestOneInput(seed.data(), n);
        // An empty seed gets no edits, since the modulo by its size below would divide by zero.
        for (int k = 0; k < 4000 && !seed.empty(); ++k, ++runs) {
            // Each round edits a fresh copy, so an input is at most four edits away from its seed.
            auto m = seed;
            int edits = 1 + int(rng() % 4);
            for (int e = 0; e < edits; ++e) {
                size_t at = rng() % m.size();
                switch (rng() % 3) {
                case 0: m[at] ^= uint8_t(1u << (rng() % 8)); break;
                case 1: m[at] = uint8_t(rng()); break;
                default: m[at] = (rng() & 1) ? 0xFF : 0x7F; break;
                }
            }
            LLVMFuzzerTestOneInput(m.data(), m.size());
        }
    }
    std::printf("fuzz driver: %zu inputs, no crash\n", runs);
    return 0;
}
