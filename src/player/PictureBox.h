// The picture controls of the player windows: a picture that keeps its kind, drawn
// stretched to fill the control, inside a sunken frame.
#pragma once

#include "kit/PictureAtRatio.h"
#include "platform/Pictures.h"

#include <QFrame>
#include <QPixmap>
#include <QWidget>

namespace player {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const char* name, QRect geometry);

    const platform::Picture& Picture() const;
    void SetPicture(platform::Picture picture);
    // One of the program's own pictures (a resource path), decoded only when it is first
    // drawn or asked for: the settings window made at start-up is never shown.
    void SetStoredPicture(const QString& resourcePath);
    void Clear() { SetPicture({}); }
    // True when the control holds a graphic of any kind.
    bool HoldsPicture() const { return !Picture().IsNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable platform::Picture m_picture;
    mutable QString m_pending; // a stored picture not decoded yet
    // The stored picture shown, drawn from the fine set where the screen has one.
    kit::PictureAtRatio<QPixmap> m_fine;
};

// A picture frame: a single border around a lowered bevel.
QFrame* NewPictureFrame(QWidget* parent, const char* name, QRect geometry);

// One of the program's own pictures (a resource path); an empty picture if it is missing.
platform::Picture StoredPicture(const QString& resourcePath);

} // namespace player
