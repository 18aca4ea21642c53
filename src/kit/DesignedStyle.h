// Details of the controls' look that the windows were designed with, drawn by the
// program's style with these changes.
//
// Radio buttons and check boxes as the windows were laid out for them: a 13-pixel
// indicator with the text half a digit's width after it, the way Windows draws them. The
// boxes of their texts were made that wide; the program's own style puts the text a few
// pixels further right, which cuts off the end of a text that fills its box.
//
// Password fields that show a star for every character, at once, whatever the style
// would draw.
#pragma once

class QAbstractButton;
class QLineEdit;

namespace kit {

// Gives `button` (a radio button or a check box) the designed indicator and spacing.
void SetDesignedIndicator(QAbstractButton& button);

// Makes `field` a password field that shows stars.
void SetStarPassword(QLineEdit& field);

} // namespace kit
