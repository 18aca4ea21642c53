// The picture controls of the player windows: a picture that keeps its kind, drawn
// stretched to fill the control, inside a sunken frame.
#pragma once

#include "platform/Pictures.h"

#include <QFrame>
#include <QWidget>

namespace player {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const char* name, QRect geometry);

    const platform::Picture& Picture() const { return m_picture; }
    void SetPicture(platform::Picture picture);
    void Clear() { SetPicture({}); }
    // True when the control holds a graphic of any kind.
    bool HoldsPicture() const { return !m_picture.IsNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Picture m_picture;
};

// A picture frame: a single border around a lowered bevel.
QFrame* NewPictureFrame(QWidget* parent, const char* name, QRect geometry);

// One of the program's own pictures (a resource path); an empty picture if it is missing.
platform::Picture StoredPicture(const QString& resourcePath);

} // namespace player
