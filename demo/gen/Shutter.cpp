// Synthesises the shutter click. The noise comes from a fixed-seed generator so that
// every build writes the same bytes.
#include "Shutter.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace demo {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kSamples = kSampleRate / 5; // 0.2 s

struct Burst {
    double start;     // seconds
    double amplitude; // of full scale
    double decay;     // time constant, seconds
};

std::vector<std::int16_t> synthesise()
{
    const Burst bursts[] = {{0.000, 0.85, 0.010}, {0.085, 0.55, 0.014}};
    std::minstd_rand noise(20160509);
    std::vector<std::int16_t> samples(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kSampleRate;
        // minstd_rand's range is fixed by the standard, unlike the distributions.
        const double white =
            2.0 * double(noise() - noise.min()) / double(noise.max() - noise.min()) - 1.0;
        double level = 0.0;
        for (const Burst& b : bursts)
            if (t >= b.start)
                level += b.amplitude * std::exp(-(t - b.start) / b.decay);
        samples[i] = std::int16_t(std::lround(std::clamp(white * level, -1.0, 1.0) * 32767.0));
    }
    return samples;
}

} // namespace

QByteArray shutterWave()
{
    const std::vector<std::int16_t> samples = synthesise();
    const quint32 dataBytes = quint32(samples.size() * sizeof(std::int16_t));

    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << quint32(kSampleRate)
        << quint32(kSampleRate * 2) /* bytes per second */ << quint16(2) /* block align */
        << quint16(16) /* bits per sample */;
    out.writeRawData("data", 4);
    out << dataBytes;
    for (std::int16_t s : samples)
        out << qint16(s);
    return wave;
}

} // namespace demo
