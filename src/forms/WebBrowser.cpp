#include "forms/WebBrowser.h"

#include "platform/System.h"
#include "platform/Text.h"

#include <QFile>
#include <QStringConverter>

namespace forms {

namespace {

// A text browser that loads nothing a document names.
class LocalOnlyBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// A byte-order mark or a declared Unicode encoding is taken as it is; anything else, a document
// without a declaration included, is GBK as the bank's other texts.
QString decoded(const QByteArray& bytes) {
    constexpr qsizetype kHeader = 1024;
    const bool declared = bytes.left(kHeader).toLower().contains("charset");
    if (QStringConverter::encodingForData(bytes) || declared) {
        if (const auto encoding = QStringConverter::encodingForHtml(bytes)) {
            QStringDecoder decoder(*encoding);
            return decoder(bytes);
        }
    }
    return platform::fromGbk(bytes);
}

} // namespace

WebBrowser::WebBrowser(QWidget* container, const QString& name, int index)
    : QWidget(container), Control(this, Layer::Windowed), m_view(new LocalOnlyBrowser(this)) {
    setName(name);
    setIndex(index);
    m_view->setOpenLinks(false);
    m_view->setOpenExternalLinks(false);
    connect(m_view, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        // The opener hands on web links only; a link into the document folder or anywhere else is
        // not followed.
        platform::openUrl(url.toString());
    });
    finishInit();
}

void WebBrowser::Navigate(const QString& path) {
    m_location = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_view->clear();
        return;
    }
    m_view->setHtml(decoded(file.readAll()));
}

QString WebBrowser::shownText() const {
    return m_view->toPlainText();
}

void WebBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
}

} // namespace forms
