// The camera shutter sound of the demo folder.
#pragma once

#include <QByteArray>

namespace demo {

// A RIFF/WAVE file, 16-bit mono PCM, of about 0.2 s: two short decaying noise bursts,
// the opening and closing of a shutter.
QByteArray shutterWave();

} // namespace demo
