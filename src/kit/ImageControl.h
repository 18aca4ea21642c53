// A picture control of the tablet: it paints its picture (or nothing, as a hot-spot
// lying over an icon painted below it) and reports clicks and pointer moves.
#pragma once

#include "kit/PictureAtRatio.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace kit {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, const QString& name, QRect geometry,
                          const QPixmap& picture = {});
    // One of the program's own pictures (a resource path of art/), decoded when the
    // control is first drawn (most screens of the tablet are not shown at start), from the
    // set that suits the control's screen, and again should the control move to a screen
    // of another pixel ratio.
    void SetStoredPicture(const QString& resourcePath);

    // Makes the control a button for the keyboard and for assistive tools: Tab reaches
    // it, Enter and Space click it, and tools see a button called `name` that they can
    // press. A name that follows the program's state is asked for each time it is read.
    void MakeButton(const QString& name);
    void MakeButton(std::function<QString()> name);
    bool IsButton() const { return bool(m_buttonName); }
    // The button's name as it reads now; empty for a plain picture.
    QString ButtonName() const { return m_buttonName ? m_buttonName() : QString(); }

    // Does what a left click on the control does.
    void Click() { Q_EMIT clicked(); }

Q_SIGNALS:
    // A left-button press and release both on the control.
    void clicked();
    // The pointer moved over the control (with or without a button held).
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPixmap m_picture;                // given as pixels
    PictureAtRatio<QPixmap> m_stored; // or one of the program's own, by its path
    bool m_pressed = false;
    std::function<QString()> m_buttonName;
    bool m_spacePressed = false; // Space went down on the button; its release clicks
};

} // namespace kit
