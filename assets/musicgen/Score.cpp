// azc-musicgen: composes the read-me music, "Sands over the Azure Crypt", and writes it
// as a WAV file. The build encodes it to MP3 for the demo game folder.
//
//   azc-musicgen <out.wav> [seconds]   seconds: keep only the beginning (for tests)
//
// A minute in D with the raised third and lowered second of the desert modes: a reed flute
// states the theme over a plucked harp, a bass string and a hand drum; a horn takes it up
// an octave higher, the flute returns, and a gong ends the piece.
#include "Synth.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace musicgen;

namespace {

constexpr double kBeat = 60.0 / 96.0; // 96 beats a minute, four to the bar
constexpr int kBars = 24;
constexpr double kSlowFrom = 88.0;    // the last two bars slow down...
constexpr double kSlowestBeat = 0.86; // ...to this length of beat

// The time of a beat counted from the start, with the closing ritardando.
double At(double beat)
{
    if (beat <= kSlowFrom)
        return beat * kBeat;
    const double b = beat - kSlowFrom, k = (kSlowestBeat - kBeat) / 8.0;
    return kSlowFrom * kBeat + b * kBeat + k * b * b / 2.0;
}

double At(int bar, double beat)
{
    return At(bar * 4.0 + beat);
}

struct Chord {
    const char* root;  // bass octave
    const char* third; // the chord's tones in the middle octave
    const char* fifth;
    const char* top;
};

const Chord kD = {"D2", "F#3", "A3", "D4"};
const Chord kEb = {"Eb2", "G3", "Bb3", "Eb4"};
const Chord kCm = {"C2", "Eb3", "G3", "C4"};
const Chord kGm = {"G2", "Bb3", "D4", "G4"};

// One chord a bar: the introduction, the flute's theme, the horn's theme, the close.
const Chord* const kHarmony[kBars] = {
    &kD,  &kEb, &kD,  &kD,                       // introduction
    &kD,  &kD,  &kEb, &kD, &kCm, &kEb, &kD, &kD, // theme
    &kGm, &kGm, &kD,  &kD, &kEb, &kCm, &kD, &kD, // theme, second strain
    &kD,  &kEb, &kD,  &kD,                       // close
};

// A melody: "note:beats" or "r:beats", with "|" between bars (each bar must hold four).
struct Note {
    double beat;
    double length;
    std::string name;
};

std::vector<Note> Melody(int firstBar, const std::string& text)
{
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    double beat = firstBar * 4.0, barStart = beat;
    while (in >> token) {
        if (token == "|") {
            if (std::abs(beat - barStart - 4.0) > 1e-9)
                throw std::logic_error("a bar of the melody does not hold four beats");
            barStart = beat;
            continue;
        }
        const auto colon = token.find(':');
        const double length = std::stod(token.substr(colon + 1));
        const std::string name = token.substr(0, colon);
        if (name != "r")
            notes.push_back({beat, length, name});
        beat += length;
    }
    return notes;
}

void PlayMelody(Mix& mix, const std::vector<Note>& notes, bool horn, double gain, double pan)
{
    for (const Note& n : notes) {
        const double start = At(n.beat), length = At(n.beat + n.length) - start;
        const double f = NoteFrequency(n.name);
        mix.Add(start, horn ? Horn(f, length * 0.95) : Reed(f, length * 0.92), gain, pan);
    }
}

void Accompany(Mix& mix)
{
    std::uint32_t seed = 7;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = *kHarmony[bar];
        const bool last = bar == kBars - 1;
        const double barLength = At(bar + 1, 0) - At(bar, 0);
        // A soft bed of the chord under everything.
        for (const char* tone : {c.third, c.fifth, c.top})
            mix.Add(At(bar, 0), Pad(NoteFrequency(tone), last ? 4.0 : barLength), 0.05, 0.0);
        // The harp climbs and falls through the chord in eighths.
        if (!last) {
            const char* pattern[] = {c.third, c.fifth, c.top,   c.fifth,
                                     c.top,   c.third, c.fifth, c.top};
            for (int k = 0; k < 8; ++k) {
                double f = NoteFrequency(pattern[k]);
                if (k == 4)
                    f *= 2.0;
                mix.Add(At(bar, k * 0.5), Pluck(f, kBeat * 0.5, 0.6, ++seed), bar < 2 ? 0.10 : 0.16,
                        k % 2 ? 0.45 : -0.35);
            }
        } else {
            for (int k = 0; k < 4; ++k) // the last chord spread upwards, slowly
                mix.Add(
                    At(bar, k * 0.25),
                    Pluck(NoteFrequency((&c.third)[k % 3]) * (k == 3 ? 2 : 1), 3.0, 0.5, ++seed),
                    0.18, -0.3 + 0.2 * k);
        }
        // The bass string: root on the first beat, fifth on the third, a pickup before
        // the next bar.
        const double root = NoteFrequency(c.root);
        mix.Add(At(bar, 0), Pluck(root, kBeat * 1.5, 0.8, ++seed), 0.42, -0.1);
        if (!last) {
            mix.Add(At(bar, 2), Pluck(root * 1.5, kBeat, 0.8, ++seed), 0.3, -0.1);
            if (bar >= 4)
                mix.Add(At(bar, 3.5), Pluck(root * 2.0, kBeat * 0.5, 0.8, ++seed), 0.22, -0.1);
        }
    }
}

void Percussion(Mix& mix)
{
    std::uint32_t seed = 1000;
    for (int bar = 2; bar < kBars - 2; ++bar) {
        const bool strong = bar >= 12 && bar < 20; // the second strain drives harder
        // The classic four-beat pattern of the hand drum: deep, rim, -, rim, deep, -, rim, -.
        for (double beat : {0.0, 2.0})
            mix.Add(At(bar, beat), DrumLow(), bar < 4 ? 0.35 : 0.5, 0.05);
        if (bar >= 4)
            for (double beat : {0.5, 1.5, 3.0})
                mix.Add(At(bar, beat), DrumHigh(0.8, ++seed), 0.3, 0.25);
        if (strong)
            for (double beat : {1.0, 2.5, 3.5, 3.75})
                mix.Add(At(bar, beat), DrumHigh(0.5, ++seed), 0.25, 0.3);
        if (strong || bar == 4)
            mix.Add(At(bar, 0), Cymbals(), 0.05, -0.5);
    }
    mix.Add(0.0, Gong(6.0), 0.25, 0.0);
    mix.Add(At(12, 0), Gong(5.0), 0.3, 0.0);
    mix.Add(At(kBars - 1, 0), Gong(6.0), 0.5, 0.0);
    mix.Add(At(kBars - 1, 0), Cymbals(), 0.08, 0.5);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: azc-musicgen <out.wav> [seconds]\n";
        return 2;
    }
    try {
        Mix mix(At(kBars, 0) + 4.0);
        Accompany(mix);
        Percussion(mix);
        // The flute's theme...
        PlayMelody(mix,
                   Melody(4, "A4:1.5 Bb4:.5 A4:1 G4:.5 F#4:.5 | G4:1 F#4:.5 Eb4:.5 D4:2 |"
                             " Eb4:.5 F#4:.5 G4:.5 A4:.5 Bb4:1 C5:.5 Bb4:.5 | A4:3 r:1 |"
                             " C5:1.5 Bb4:.5 A4:1 G4:1 | Bb4:1 A4:.5 G4:.5 F#4:1 Eb4:1 |"
                             " D4:.5 Eb4:.5 F#4:.5 G4:.5 A4:.5 G4:.5 F#4:.5 Eb4:.5 | D4:3 r:1 |"),
                   false, 0.34, 0.15);
        // ...taken up by the horn an octave higher, with the flute below it...
        const std::string second =
            "D5:1 G5:1 Bb5:1.5 A5:.5 | G5:1 F#5:.5 G5:.5 D5:2 | D5:1 F#5:1 A5:1.5 G5:.5 |"
            " F#5:1 Eb5:.5 F#5:.5 D5:2 | Eb5:1 G5:1 Bb5:1 C6:1 | C6:1 Bb5:.5 A5:.5 G5:1 Eb5:1 |"
            " D5:.5 Eb5:.5 F#5:.5 G5:.5 A5:1 Bb5:.5 A5:.5 | A5:1 F#5:.5 Eb5:.5 D5:2 |";
        PlayMelody(mix, Melody(12, second), true, 0.28, -0.2);
        std::vector<Note> lower = Melody(12, second);
        for (Note& n : lower)
            --n.name.back(); // an octave down
        PlayMelody(mix, lower, false, 0.12, 0.3);
        // ...and the flute again, to close.
        PlayMelody(mix,
                   Melody(20, "A4:1.5 Bb4:.5 A4:1 G4:.5 F#4:.5 | G4:1 F#4:.5 Eb4:.5 F#4:2 |"
                              " G4:1 F#4:1 Eb4:1 F#4:1 | D4:4 |"),
                   false, 0.34, 0.15);
        mix.Reverb(0.9);
        mix.Normalize(0.89);
        if (argc == 3)
            mix.Cut(std::atof(argv[2]), 0.05);
        if (!mix.WriteWav(argv[1])) {
            std::cerr << "azc-musicgen: cannot write " << argv[1] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "azc-musicgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
