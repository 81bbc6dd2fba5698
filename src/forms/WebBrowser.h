#pragma once

#include "forms/Control.h"

#include <QTextBrowser>
#include <QWidget>

#include <optional>

namespace forms {

// The document view that stands in for the toolkit's web-browser control: Navigate shows a local
// document as rich text. Only the document itself is read: no script runs and no resource it names
// (pictures, style sheets) is loaded, from the network or from disk. A link to an http or https
// address opens in the user's browser through the platform's link opener; any other link does
// nothing. A document that cannot be read leaves the view empty.
//
// Documents are HTML in GBK, as the bank's other texts, unless a byte-order mark or their header
// names one of the Unicode encodings.
//
// A document navigated to while the control is hidden is read at once but laid out only when the
// control is first shown or its view is asked for: the home form opens its help topic at load,
// behind the cover, and laying the document out then would hold up the form's first paint.
//
// The lines of a paragraph are set apart as body text (kBodyLineSpacing times its largest font's
// size) instead of at the face's own line height, where the Ming face's lines touch; a paragraph
// that names its own line height keeps it.
class WebBrowser : public QWidget, public Control {
    Q_OBJECT
public:
    WebBrowser(QWidget* container, const QString& name, int index = -1);

    void Navigate(const QString& path);
    // The document navigated to last, as given.
    QString LocationURL() const { return m_location; }
    // The text shown, without its markup.
    QString shownText() const;
    QTextBrowser* view() const;
    // Blank room in pixels after the document's end, for whatever lies over the control's lower
    // edge: scrolled to its end, the document's last line shows above it.
    int EndRoom() const { return m_endRoom; }
    void setEndRoom(int pixels);

    using Control::move;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Hands a document read while hidden to the view.
    void layOutPending() const;
    // Gives the document in the view its line spacing and end room.
    void formatDocument() const;

    QTextBrowser* m_view;
    QString m_location;
    int m_endRoom = 0;
    mutable std::optional<QString> m_pending; // read, not yet laid out
};

} // namespace forms
