// The read-me viewer: the game's read-me document as one tall picture, moved with the
// mouse wheel in steps of 10 pixels (or the arrow, page, Home and End keys, within the same
// limits), while the tablet's player plays music that the space key stops and resumes.
#pragma once

#include "kit/FormBase.h"

#include <functional>

class QKeyEvent;
class QWheelEvent;

namespace platform {
class MusicPlayer;
} // namespace platform

namespace readme {

class ReadMeWindow : public kit::FormBase {
    Q_OBJECT
public:
    // The picture's top edge moves between these, in these steps.
    static constexpr int kScrollStep = 10;
    static constexpr int kLowestTop = -4200;
    // Wheel rotation per notch of a standard wheel.
    static constexpr int kWheelNotch = 120;

    // The player the space key switches: the tablet's, which exists only once the read-me
    // has been opened, so it is asked for at each key (null: no music).
    using MusicLink = std::function<platform::MusicPlayer*()>;

    explicit ReadMeWindow(MusicLink music = {}, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every typed character; only the space switches the music.
    void onCharacterTyped(QChar character);
    // One wheel notch toward the user (down) or away from the user (up).
    void onWheelDown();
    void onWheelUp();
    // The keys that move the picture; false for any other key.
    bool onScrollKey(const QKeyEvent& key);

    MusicLink m_music;
    // The read-me picture, 800 x 4855; its top edge is the scroll position.
    QWidget* m_readMePicture = nullptr;
    int m_wheelRotation = 0; // rotation not yet turned into notches, either direction
};

} // namespace readme
