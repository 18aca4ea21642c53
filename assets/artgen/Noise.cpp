// Lattice value noise with a smoothstep blend; a hash instead of a table keeps it
// stateless and seedable.
#include "Noise.h"

#include <cmath>

namespace artgen {

namespace {

// Noise2 and Noise3 find the lattice cell around a point, hash its corners into fixed values and
// blend them with eased weights. Fbm2 and Fbm3 add up such noise at rising frequencies and divide
// by the total weight. No state passes between calls, so they can come in any order.
double Lattice(std::int64_t x, std::int64_t y, std::int64_t z, std::uint32_t seed)
{
    std::uint64_t h = seed * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(x) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    h ^= static_cast<std::uint64_t>(y) * 0xD6E8FEB86659FD93ull;
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    h ^= static_cast<std::uint64_t>(z) * 0x94D049BB133111EBull;
    h = (h ^ (h >> 30)) * 0xD6E8FEB86659FD93ull;
    h ^= h >> 33;
    // The top 53 bits fit a double exactly, so the result lies in [0, 1) and never reaches 1.
    return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease; 0.25 gives 0.15625.
double Smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

double Noise3(double x, double y, double z, std::uint32_t seed)
{
    // Rounding down matters below zero: -0.3 belongs to cell -1 with fraction 0.7, where a plain
    // cast would give cell 0.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const auto iz = static_cast<std::int64_t>(fz);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy), tz = Smooth(z - fz);
    auto plane = [&](std::int64_t k) {
        const double a = Lerp(Lattice(ix, iy, k, seed), Lattice(ix + 1, iy, k, seed), tx);
        const double b = Lerp(Lattice(ix, iy + 1, k, seed), Lattice(ix + 1, iy + 1, k, seed), tx);
        return Lerp(a, b, ty);
    };
    return Lerp(plane(iz), plane(iz + 1), tz);
}

double Noise2(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    // With z fixed at 0, this matches Noise3 at z = 0.
    const double a = Lerp(Lattice(ix, iy, 0, seed), Lattice(ix + 1, iy, 0, seed), tx);
    const double b = Lerp(Lattice(ix, iy + 1, 0, seed), Lattice(ix + 1, iy + 1, 0, seed), tx);
    return Lerp(a, b, ty);
}

double Fbm2(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the layers don't repeat one another's lattice values.
        sum += weight * Noise2(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        total += weight;
        x *= 2.03;
        y *= 2.03;
        weight *= 0.5;
    }
    // Three octaves weigh 0.875 together; dividing restores [0, 1]. At least one octave is needed,
    // or this is 0/0.
    return sum / total;
}

double Fbm3(double x, double y, double z, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Noise3(x, y, z, seed + static_cast<std::uint32_t>(i) * 101u);
        total += weight;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
        weight *= 0.5;
    }
    return sum / total;
}

} // namespace artgen
