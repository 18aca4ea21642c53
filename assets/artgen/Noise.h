// Smooth pseudo-random noise for textures: paper grain, stains, wood, the land on a
// globe. Everything is a pure function of its coordinates and a seed, so every build
// draws exactly the same pictures.
#pragma once

#include <cstdint>

namespace artgen {

// Value noise in [0, 1], smooth between integer lattice points.
double Noise2(double x, double y, std::uint32_t seed);
double Noise3(double x, double y, double z, std::uint32_t seed);

// Fractal sums of the above: `octaves` layers, each twice as fine and half as strong.
double Fbm2(double x, double y, int octaves, std::uint32_t seed);
double Fbm3(double x, double y, double z, int octaves, std::uint32_t seed);

} // namespace artgen
