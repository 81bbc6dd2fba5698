#include "SmallDialog.h"

#include "Globals.h"
#include "ProductInfo.h"
#include "UiPicture.h"
#include "qlvtButton.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"

namespace shell {

// Fills in the shared small-dialog frame, scaling every twip length by gScaleX or gScaleY; the
// dialog's width is set before the close button is placed from it.
void layOutSmallDialog(forms::Form& dialog, forms::Label& dragStrip, forms::Image& logo, qlvtButton& closeButton) {
    if (auto icon = forms::loadPicture(uiPicturePath(QStringLiteral("l62011"))))
        dialog.setIcon(*icon);
    dialog.setCaption(ProductCaption());
    dialog.setWidth(6300 * gScaleX);
    dialog.setHeight(4200 * gScaleY);
    loadUiPicture(dialog, QStringLiteral("l20070"));

    dragStrip.move(0, 0, 5580 * gScaleX, 540 * gScaleY);
    logo.move(120 * gScaleX, 90 * gScaleY);
    loadUiPicture(logo, QStringLiteral("l20067"));
    // At scale 1 the button spans 5880 to 6210 twips, 90 from the right edge.
    closeButton.move(dialog.Width() - 420 * gScaleX, 90 * gScaleY, 330 * gScaleX, 330 * gScaleY);
    loadUiPicture(closeButton, QStringLiteral("l20003"));
}

} // namespace shell
