// A small synthesizer for the read-me music: a stereo mix in memory that instruments add
// their notes to, a room reverb, and a writer for 16-bit WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musicgen {

inline constexpr int kRate = 44100;

// A reproducible noise source, the same on every build machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    double Next() // -1 .. 1
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

// The frequency of a note such as "D4", "Eb4" or "F#5" (A4 = 440 Hz); throws on a name it
// does not know.
double NoteFrequency(const std::string& name);

class Mix {
public:
    explicit Mix(double seconds);

    // Adds a mono signal at `start` seconds, placed between the speakers (`pan` -1 left,
    // 0 centre, 1 right) at `gain`.
    void Add(double start, const std::vector<float>& signal, double gain, double pan);

    // A room: the mix is sent through a reverb and `wet` of it is added back.
    void Reverb(double wet);
    // Scales the mix so that its loudest sample is at `peak`, with a gentle limiter.
    void Normalize(double peak);
    // Keeps the first `seconds`, fading out over the last `fade` seconds.
    void Cut(double seconds, double fade);

    bool WriteWav(const std::string& path) const;

private:
    std::vector<float> m_left, m_right;
};

// The instruments. Each renders one note as a mono signal; `seconds` is how long the note
// is held, the signal may ring on after it.
std::vector<float> Pluck(double freq, double seconds, double brightness, std::uint32_t seed);
std::vector<float> Reed(double freq, double seconds);
std::vector<float> Horn(double freq, double seconds);
std::vector<float> Pad(double freq, double seconds);
std::vector<float> DrumLow(); // the deep stroke in the middle of the hand drum
std::vector<float> DrumHigh(double strength, std::uint32_t seed); // the rim stroke
std::vector<float> Cymbals();                                     // finger cymbals
std::vector<float> Gong(double seconds);

} // namespace musicgen
