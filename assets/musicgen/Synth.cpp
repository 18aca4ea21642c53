// The instruments, the room and the file writer of the music generator.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

namespace musicgen {

namespace {

// Renders each note from formulas into its own mono buffer, which Mix::Add scales, places and sums
// into two equally long channels. The instruments keep nothing between calls and take their noise
// from seeded generators, so the same arguments give the same samples. A buffer may run past the
// held time to leave room for the decay. Mix works in stages: the notes first, then Reverb,
// Normalize and an optional Cut, then WriteWav. Reverb belongs before Normalize because it changes
// the level, and Cut after it so that an excerpt keeps the loudness it has in the whole piece.
constexpr double kPi = 3.14159265358979323846;

std::size_t Samples(double seconds)
{
    // Rounds down, and turns a negative time into 0 instead of a huge unsigned count.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate);
}

// Attack, hold, release: a smooth rise, the held level, a smooth fall after `hold`.
double Envelope(double t, double attack, double hold, double release)
{
    // The sine reaches 1 at `attack` and the cosine below starts from 1 at `hold`, so the pieces
    // join without a step as long as `hold` is not shorter than `attack`.
    if (t < attack)
        return std::sin(0.5 * kPi * t / attack);
    if (t < hold)
        return 1.0;
    const double r = (t - hold) / release;
    // Past the release the cosine would climb again, so the level is pinned to 0.
    return r >= 1.0 ? 0.0 : 0.5 * (1.0 + std::cos(kPi * r));
}

// A sum of harmonics with the given amplitudes, each further one weakened by `tilt`
// (band-limited below 16 kHz). The sines of the multiples come from one sine and cosine
// by Chebyshev's recurrence.
double Harmonics(double phase, double freq, const double* amps, int count, double tilt = 1.0)
{
    const double s1 = std::sin(phase), twoCos = 2.0 * std::cos(phase);
    double previous = 0.0, current = s1, v = 0.0, weight = 1.0;
    // The limit drops harmonics before they can pass half the sample rate and fold back as false
    // tones. At 2000 Hz seven are summed at most, as the eighth falls on 16000 exactly.
    for (int n = 1; n <= count && n * freq < 16000.0; ++n) {
        v += amps[n - 1] * weight * current;
        weight *= tilt;
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return v;
}

} // namespace

double NoteFrequency(const std::string& name)
{
    static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                               {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2 || !kSteps.count(name[0]))
        throw std::invalid_argument("not a note: " + name);
    int semitone = kSteps.at(name[0]);
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        semitone += name[i] == '#' ? 1 : -1;
    // Exactly one octave digit must end the name: "D#" and "D10" both throw.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        throw std::invalid_argument("not a note: " + name);
    // Eb4 gives 12 * 5 + 3 = 63, six semitones below A4 at 69, hence 311.1 Hz. B#4 carries into
    // the next octave and equals C5.
    const int midi = 12 * (name[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The channels must stay equally long: Add, Cut and WriteWav measure only the left one.
Mix::Mix(double seconds) : m_left(Samples(seconds)), m_right(Samples(seconds)) {}

void Mix::Add(double start, const std::vector<float>& signal, double gain, double pan)
{
    // Equal-power panning.
    const double angle = (pan + 1.0) * kPi / 4.0;
    // The squares of the two gains add up to the same power at any position: pan 0 gives each side
    // 0.707 of `gain`, pan -1 gives it all to the left.
    const double gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    const std::size_t from = Samples(start);
    // Notes never lengthen the mix; whatever rings past its end is dropped.
    for (std::size_t i = 0; i < signal.size() && from + i < m_left.size(); ++i) {
        m_left[from + i] += float(gl * signal[i]);
        m_right[from + i] += float(gr * signal[i]);
    }
}

void Mix::Reverb(double wet)
{
    // Schroeder's room: parallel damped combs, then allpasses; the right channel's delays
    // are a little longer, which widens the room.
    const int combs[] = {1557, 1617, 1491, 1422, 1277, 1356};
    const int allpasses[] = {225, 556, 441};
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<float>& x = channel ? m_right : m_left;
        const int spread = channel ? 23 : 0;
        // The echoes are collected apart because each comb must hear the dry channel, not the
        // combs before it.
        std::vector<float> out(x.size(), 0.0f);
        for (int length : combs) {
            std::vector<float> line(std::size_t(length + spread), 0.0f);
            std::size_t pos = 0;
            float damp = 0;
            for (std::size_t i = 0; i < x.size(); ++i) {
                // Read before the slot is overwritten, so a sample returns one full line later:
                // 1557 samples, about 35 ms, for the first comb on the left.
                const float y = line[pos];
                // This low-pass passes the lowest tones whole (0.6 / (1 - 0.4) = 1) and weakens
                // the high ones, so at most 0.82 of the sound goes round again. The echoes die
                // away only while that factor stays below 1.
                damp = y * 0.6f + damp * 0.4f;
                line[pos] = x[i] * 0.015f + damp * 0.82f;
                out[i] += y;
                pos = (pos + 1) % line.size();
            }
        }
        for (int length : allpasses) {
            std::vector<float> line(std::size_t(length + spread), 0.0f);
            std::size_t pos = 0;
            for (float& v : out) {
                const float b = line[pos];
                line[pos] = v + b * 0.5f;
                v = b - v;
                pos = (pos + 1) % line.size();
            }
        }
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] += float(wet) * out[i];
    }
}

void Mix::Normalize(double peak)
{
    // The tiny floor keeps a silent mix from dividing by zero.
    float loudest = 1e-9f;
    for (const auto* ch : {&m_left, &m_right})
        for (float v : *ch)
            loudest = std::max(loudest, std::abs(v));
    // A little headroom is given to the limiter, so the few loudest peaks are rounded off.
    const double scale = peak * 1.15 / loudest;
    // One scale for both channels keeps their balance. tanh stays below 1, so no sample passes
    // `peak`; the loudest enters as 1.15 and leaves as 0.818 of it, about 0.73 for a peak of 0.89.
    for (auto* ch : {&m_left, &m_right})
        for (float& v : *ch)
            v = float(peak * std::tanh(v * scale / peak));
}

void Mix::Cut(double seconds, double fade)
{
    // A time beyond the end keeps the whole mix, still faded; zero or less empties it.
    const std::size_t end = std::min(m_left.size(), Samples(seconds));
    // Limited to what is kept, or the index below would run before the first sample.
    const std::size_t fadeLength = std::min(end, Samples(fade));
    for (auto* ch : {&m_left, &m_right}) {
        ch->resize(end);
        for (std::size_t i = 0; i < fadeLength; ++i)
            (*ch)[end - 1 - i] *= float(i) / float(fadeLength);
    }
}

bool Mix::WriteWav(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    // Shifting out the lowest byte first makes the file independent of the machine's byte order.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.put(char(v & 0xff));
        out.put(char(v >> 8));
    };
    // Four bytes a moment: two channels of 16 bits. The 36 below counts the header bytes after the
    // size field.
    const std::uint32_t bytes = std::uint32_t(m_left.size() * 4);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Left and right alternate. The clamp must come before the narrowing, which could otherwise
    // flip the sign of a sample over full scale.
    for (std::size_t i = 0; i < m_left.size(); ++i)
        for (float v : {m_left[i], m_right[i]})
            u16(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    // A failed open leaves the stream failed through all the writes, so this one test reports it.
    return bool(out);
}

std::vector<float> Pluck(double freq, double seconds, double brightness, std::uint32_t seed)
{
    // Karplus and Strong's plucked string: a burst of noise circulating in a delay line
    // one period long, softened a little on each pass.
    Noise noise(seed);
    // The line holds whole samples: 440 Hz gives 100 slots.
    const std::size_t period = std::max<std::size_t>(2, std::size_t(kRate / freq));
    std::vector<float> line(period);
    float last = 0;
    for (float& v : line) {
        // A lower `brightness` leans more on the previous value and dulls the burst; 1 leaves it
        // raw.
        const float n = float(noise.Next());
        last = float(brightness) * n + float(1.0 - brightness) * last;
        v = last;
    }
    // The loss for one trip round the line, set so that all trips in the buffer multiply to 0.001.
    // A 100 Hz note held 0.8 s makes 200 trips, each keeping 0.966.
    const double decay = std::pow(0.001, 1.0 / (freq * (seconds + 1.2)));
    std::vector<float> out(Samples(seconds + 1.2));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t p = i % period, q = (i + 1) % period;
        out[i] = line[p];
        // The next slot holds the sample due next; averaging the two wears away the highs first.
        line[p] = float(decay * 0.5 * (line[p] + line[q]));
        const double t = double(i) / kRate;
        if (t > seconds) // the string is damped when the note is let go
            line[p] *= 0.9993f;
    }
    return out;
}

std::vector<float> Reed(double freq, double seconds)
{
    // A breathy reed flute: few harmonics, a vibrato that grows on long notes, and air.
    static const double amps[] = {1.0, 0.42, 0.22, 0.12, 0.07, 0.04};
    Noise breath(std::uint32_t(freq * 100));
    std::vector<float> out(Samples(seconds + 0.15));
    double phase = 0, air = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // No vibrato for 0.25 s, then a rise to 0.6 % at 0.75 s, so short notes stay straight.
        const double depth = 0.006 * std::min(1.0, std::max(0.0, t - 0.25) / 0.5);
        // The phase is summed step by step because the pitch moves; frequency times t would turn
        // small changes of pitch into ever larger jumps.
        phase += 2 * kPi * freq * (1.0 + depth * std::sin(2 * kPi * 5.2 * t)) / kRate;
        air = 0.85 * air + 0.15 * breath.Next();
        const double env = Envelope(t, 0.06, seconds, 0.15);
        out[i] = float(env * (0.8 * Harmonics(phase, freq, amps, 6) + 0.25 * air));
    }
    return out;
}

std::vector<float> Horn(double freq, double seconds)
{
    // A brass voice: the higher harmonics open up as the note swells.
    static const double amps[] = {1.0, 0.7, 0.55, 0.42, 0.32, 0.24, 0.18, 0.13, 0.09, 0.06};
    std::vector<float> out(Samples(seconds + 0.2));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        phase += 2 * kPi * freq * (1.0 + 0.003 * std::sin(2 * kPi * 4.8 * t)) / kRate;
        const double env = Envelope(t, 0.08, seconds, 0.2);
        // The tenth harmonic starts at 0.45^9 = 0.0008 of its amplitude and reaches 0.8^9 = 0.13
        // after 0.3 s; the first never changes.
        const double bright = 0.45 + 0.35 * std::min(1.0, t / 0.3);
        out[i] = float(env * 0.6 * Harmonics(phase, freq, amps, 10, bright));
    }
    return out;
}

std::vector<float> Pad(double freq, double seconds)
{
    // Three slightly detuned voices beating slowly against each other.
    static const double amps[] = {1.0, 0.35, 0.2, 0.1, 0.06, 0.03};
    std::vector<float> out(Samples(seconds + 1.0));
    // At 220 Hz the outer voices lie 0.88 Hz below and 1.1 Hz above the middle one, which gives
    // about one beat a second.
    for (double detune : {-0.004, 0.0, 0.005}) {
        double phase = detune * 1000;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            phase += 2 * kPi * freq * (1.0 + detune) / kRate;
            out[i] +=
                float(Envelope(t, 0.8, seconds, 1.0) * 0.33 * Harmonics(phase, freq, amps, 6));
        }
    }
    return out;
}

std::vector<float> DrumLow()
{
    std::vector<float> out(Samples(0.45));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The pitch drops from 122 Hz towards 62 Hz and is near 65 after 0.1 s.
        phase += 2 * kPi * (62.0 + 60.0 * std::exp(-t * 30.0)) / kRate;
        out[i] = float(std::exp(-t * 9.0) * std::sin(phase) +
                       0.3 * std::exp(-t * 200.0) * std::sin(phase * 7.0));
    }
    return out;
}

std::vector<float> DrumHigh(double strength, std::uint32_t seed)
{
    Noise noise(seed);
    std::vector<float> out(Samples(0.12));
    double previous = 0, phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise.Next();
        phase += 2 * kPi * 680.0 / kRate;
        // A rim: bright noise (a difference filter takes away its body) and a short ring.
        out[i] =
            float(strength * std::exp(-t * 45.0) * (0.6 * (n - previous) + 0.5 * std::sin(phase)));
        previous = n;
    }
    return out;
}

std::vector<float> Cymbals()
{
    std::vector<float> out(Samples(1.6));
    const double partials[] = {2637.0, 3951.0, 5274.0, 6710.0};
    // Each higher partial starts weaker and fades sooner. Their sum can pass 1, so the caller's
    // gain must allow for it.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += std::sin(2 * kPi * partials[k] * t) * std::exp(-t * (2.5 + k)) / (k + 1);
        out[i] = float(v * std::min(1.0, t / 0.002));
    }
    return out;
}

std::vector<float> Gong(double seconds)
{
    // Ratios off the whole numbers give the clang of metal instead of one clear pitch.
    const double ratios[] = {1.0, 1.47, 2.09, 2.56, 3.2, 4.12, 5.31};
    std::vector<float> out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 0; k < 7; ++k) {
            // The higher partials bloom a moment after the stroke, then fade first.
            const double swell = 1.0 - std::exp(-t * (1.5 + k));
            v += std::sin(2 * kPi * 73.0 * ratios[k] * t) * std::exp(-t * (0.5 + 0.35 * k)) *
                 (k == 0 ? 1.0 : swell) / (1 + 0.6 * k);
        }
        out[i] = float(v * std::min(1.0, t / 0.01));
    }
    return out;
}

} // namespace musicgen
