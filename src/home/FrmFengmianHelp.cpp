// The help page: five topics, each a document of the question bank shown under its caption.

#include "FrmFengmian.h"

#include "HomeFiles.h"
#include "forms/WebBrowser.h"
#include "shell/Globals.h"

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
