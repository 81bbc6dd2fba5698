#pragma once

#include "forms/Control.h"

#include <QTextBrowser>
#include <QWidget>

namespace forms {

// The document view that stands in for the toolkit's web-browser control: Navigate shows a local
// document as rich text. Only the document itself is read: no script runs and no resource it names
// (pictures, style sheets) is loaded, from the network or from disk. A link to an http or https
// address opens in the user's browser through the platform's link opener; any other link does
// nothing. A document that cannot be read leaves the view empty.
//
// Documents are HTML in GBK, as the bank's other texts, unless a byte-order mark or their header
// names one of the Unicode encodings.
class WebBrowser : public QWidget, public Control {
    Q_OBJECT
public:
    WebBrowser(QWidget* container, const QString& name, int index = -1);

    void Navigate(const QString& path);
    // The document navigated to last, as given.
    QString LocationURL() const { return m_location; }
    // The text shown, without its markup.
    QString shownText() const;
    QTextBrowser* view() const { return m_view; }

    using Control::move;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* m_view;
    QString m_location;
};

} // namespace forms
