#include "forms/WebBrowser.h"

#include "forms/Fonts.h"
#include "platform/System.h"
#include "platform/Text.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QStringConverter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

namespace forms {

namespace {

// A text browser that loads nothing a document names.
class LocalOnlyBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The document behind the view. An empty answer for a resource is not the end of it: the document
// then reads the name from disk itself (an absolute path, a file URL, or a name relative to the
// working folder), and the image layout tries the name once more as a file. Every resource is
// answered here, never from disk or network: a picture is one transparent pixel (a document's
// own width and height still size it), a style sheet is empty.
class NothingLoadedDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl&) override {
        if (type == ImageResource) {
            static const QImage blank = [] {
                QImage image(1, 1, QImage::Format_ARGB32);
                image.fill(Qt::transparent);
                return image;
            }();
            return blank;
        }
        if (type == StyleSheetResource)
            return QString();
        return QByteArray();
    }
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

// The largest font of a block's text.
QFont largestFont(const QTextBlock& block, const QFont& base) {
    QFont largest = block.charFormat().font().resolve(base);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QFont font = it.fragment().charFormat().font().resolve(base);
        if (QFontInfo(font).pixelSize() > QFontInfo(largest).pixelSize())
            largest = font;
    }
    return largest;
}

} // namespace

WebBrowser::WebBrowser(QWidget* container, const QString& name, int index)
    : QWidget(container), Control(this, Layer::Windowed), m_view(new LocalOnlyBrowser(this)) {
    setName(name);
    setIndex(index);
    m_view->setDocument(new NothingLoadedDocument(m_view));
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
    m_pending.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_view->clear();
        return;
    }
    m_pending = decoded(file.readAll());
    if (isVisible())
        layOutPending();
}

void WebBrowser::layOutPending() const {
    if (!m_pending)
        return;
    const QString html = std::move(*m_pending);
    m_pending.reset();
    m_view->setHtml(html);
    formatDocument();
}

void WebBrowser::setEndRoom(int pixels) {
    m_endRoom = std::max(0, pixels);
    if (!m_pending)
        formatDocument();
}

void WebBrowser::formatDocument() const {
    QTextDocument* document = m_view->document();
    if (document->isEmpty())
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().lineHeightType() != QTextBlockFormat::SingleHeight)
            continue;
        QTextBlockFormat spaced;
        spaced.setLineHeight(bodyLineStep(largestFont(block, document->defaultFont())), QTextBlockFormat::FixedHeight);
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(spaced);
    }
    QTextFrame* root = document->rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    frame.setBottomMargin(document->documentMargin() + m_endRoom);
    root->setFrameFormat(frame);
    cursor.endEditBlock();
}

QTextBrowser* WebBrowser::view() const {
    layOutPending();
    return m_view;
}

QString WebBrowser::shownText() const {
    layOutPending();
    return m_view->toPlainText();
}

void WebBrowser::showEvent(QShowEvent* event) {
    layOutPending();
    QWidget::showEvent(event);
}

void WebBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
}

} // namespace forms
