// The help page: five topics, each a document of the question bank shown under its caption.

#include "FrmFengmian.h"

#include "HomeFiles.h"
#include "forms/Twips.h"
#include "forms/WebBrowser.h"
#include "shell/Globals.h"

#include <QRectF>

namespace home {

using namespace shell;

namespace {

constexpr int kFirstTopicButton = 32;
constexpr int kLastTopicButton = 36;

const QString kTopicCaptions[] = {QStringLiteral("软件介绍"), QStringLiteral("备考指南"), QStringLiteral("考试大纲"),
                                  QStringLiteral("答题技巧"), QStringLiteral("常见问题")};

} // namespace

void FrmFengmian::buildHelpPage() {
    WebHelpCON->move(2880 * gScaleX, 870 * gScaleY, 9090 * gScaleX, 5880 * gScaleY);
    // The advert strip lies over the browser's lower edge: every topic ends with room for it, so
    // that scrolled to its end the topic's last line shows above the strip.
    const QRectF browser(PicHelp->Left() + WebHelpCON->Left(), PicHelp->Top() + WebHelpCON->Top(), WebHelpCON->Width(),
                         WebHelpCON->Height());
    const QRectF covered = browser.intersected(QRectF(PicAd->Left(), PicAd->Top(), PicAd->Width(), PicAd->Height()));
    WebHelpCON->setEndRoom(covered.isEmpty() ? 0 : forms::twipsToPixels(browser.bottom() - covered.top()));
    LlbHelpCAP->setCaption(QString());
    LlbHelpCAP->setAlignment(2);
    LlbHelpCAP->move(6960 * gScaleX, 240 * gScaleY);
    LlbHelpCAP->setFontSize(20 * gScaleX);
    // Every build opens the first topic; the page itself stays as it was.
    ClickBotn_Click(kFirstTopicButton);
}

void FrmFengmian::showHelpTopic(int Index) {
    const int topic = Index - kFirstTopicButton;
    for (int i = kFirstTopicButton; i <= kLastTopicButton; ++i)
        ClickBotn[i]->setEnabled(true);
    const QString path = bankFile(QStringLiteral("l3818%1").arg(topic));
    LlbHelpCAP->setCaption(kTopicCaptions[topic]);
    ClickBotn[Index]->setEnabled(false);
    WebHelpCON->Navigate(path);
}

} // namespace home
