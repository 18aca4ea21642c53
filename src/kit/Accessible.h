// What assistive tools (screen readers, testing tools) learn about the program's own
// controls: a hot-spot is a button they can press, a picture says what it shows.
#pragma once

#include <QComboBox>
#include <QString>

class QWidget;

namespace kit {

// A combo box that assistive tools name by its label (the label whose buddy it is, or
// its accessible name), as they name a field, and not by the item it shows, which they
// read as its value.
class LabelledComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LabelledComboBox(QWidget* parent = nullptr);
};

// Teaches Qt's accessibility how to present the kit's controls (ImageControl: a button
// or a picture; LabelledComboBox) and the widgets marked below. Safe to call again.
void InstallAccessibleControls();

// Presents a plain top-level widget to assistive tools as a window (a frame), named by
// its title, as Qt presents its dialogs and main windows. Called before it is shown.
void PresentAsWindow(QWidget* window);

// Presents `widget` to assistive tools as a picture called `name` that shows
// `description`. Called before the widget is first shown: Qt settles how it presents a
// widget the first time it is asked.
void DescribePicture(QWidget* widget, const QString& name, const QString& description);

} // namespace kit
