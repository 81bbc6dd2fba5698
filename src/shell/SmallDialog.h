#pragma once

namespace forms {
class Form;
class Image;
class Label;
} // namespace forms

namespace shell {

class qlvtButton;

// The frame that the program's small dialogs (about, input method) share: the window icon and the
// product caption, 6300 × 4200 twips on the dialog background, the strip along the top that drags
// the window, the logo in its corner and the close button at the top right. A missing picture
// leaves its place empty.
void layOutSmallDialog(forms::Form& dialog, forms::Label& dragStrip, forms::Image& logo, qlvtButton& closeButton);

} // namespace shell
