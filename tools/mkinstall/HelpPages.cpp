/*
 * Builds the five help pages as lines of HTML and writes them into the bank folder. Each page
 * function hands a title, a lead paragraph and a list of sections to document(). document() wraps
 * them in a page that declares the GBK charset, uses fixed inline styles, and turns runs of "- "
 * paragraphs into bulleted lists. writeHelpPages builds the pages in a fixed order and names each
 * file by its position, so the order of its array decides which page goes into which file.
 */
#include "HelpPages.h"

#include "InstallFolder.h"

#include <QStringList>

namespace mkinstall {

namespace {

// One section of a document: a heading, then paragraphs; a paragraph starting with "- " is an item
// of a list (neighbouring items form one list).
struct Section {
    // The heading, the paragraphs and the lead are put into the page as they stand, so markup
    // inside them, such as <b> or <a href>, reaches the HTML.
    QString heading;
    QStringList paragraphs;
};

// Returns one string per HTML line, not one joined text. Each section gives an h3, then a p per
// plain paragraph or an li per item. The page's text styles are set once on the body, so the
// sections carry none of their own.
QStringList document(const QString& title, const QString& lead, const QList<Section>& sections) {
    QStringList html{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">"),
        QStringLiteral("<title>") + title + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body style=\"font-family: 宋体; font-size: 10.5pt; color: #334466;\">"),
        QStringLiteral("<p style=\"color: #1c3c78;\">") + lead + QStringLiteral("</p>"),
    };
    for (const Section& section : sections) {
        html << QStringLiteral("<h3 style=\"color: #1c58d0;\">") + section.heading + QStringLiteral("</h3>");
        // Records whether a <ul> is open and must be closed. It starts false for each section, so
        // a list never runs on past its section's end into the next heading.
        bool inList = false;
        for (const QString& paragraph : section.paragraphs) {
            // Only the exact two-character prefix "- " makes an item, and mid(2) strips it. Trace
            // for paragraphs "A", "- b", "- c", "D": <p>A</p>, <ul>, <li>b</li>, <li>c</li>,
            // </ul>, <p>D</p>.
            const bool item = paragraph.startsWith(QStringLiteral("- "));
            // Opening and closing are checked before the current paragraph is emitted. That way
            // the <ul> comes just before the first item and the </ul> just before the first
            // paragraph after the items.
            if (item && !inList)
                html << QStringLiteral("<ul>");
            if (!item && inList)
                html << QStringLiteral("</ul>");
            inList = item;
            html << (item ? QStringLiteral("<li>") + paragraph.mid(2) + QStringLiteral("</li>")
                          : QStringLiteral("<p>") + paragraph + QStringLiteral("</p>"));
        }
        // A section that ends on an item still has its list open here. It is closed before the
        // next heading. A section with no paragraphs gives only its h3.
        if (inList)
            html << QStringLiteral("</ul>");
    }
    html << QStringLiteral("</body>") << QStringLiteral("</html>");
    return html;
}

// This and the four page functions after it only supply text. All the structure and styling comes
// from document(), so changing the look means changing document() alone.
QStringList introduction() {
    return document(
        QStringLiteral("软件介绍"),
        QStringLiteral("本软件是 Windows XP 操作模块的练习与模拟考试系统。每一道题都是一个小小的操作任务，"
                       "您在软件画出的 Windows XP 桌面上动手完成它，就像在真的电脑上操作一样。"),
        {{QStringLiteral("能做什么"),
          {QStringLiteral("- <b>单元练习</b>：按单元逐题学习，可以只练已学或未学的题目。"),
           QStringLiteral("- <b>模拟考试</b>：冲刺试卷、模拟试卷和随机试卷，每套 40 题，限时 50 分钟，每题 2.5 分。"),
           QStringLiteral("- <b>收藏题目</b>：做题时随手收藏拿不准的题目，以后集中复习。"),
           QStringLiteral("- <b>错题复习</b>：考试中没有做对的题目自动收进错题本。"),
           QStringLiteral("- <b>提示与演示</b>：练习时可以看操作提示，也可以让软件把整道题演示一遍。")}},
         {QStringLiteral("界面说明"),
          {QStringLiteral("首页的大按钮进入各个页面，页面上方的标签可以随时切换。做题时屏幕右下角是题目栏："
                          "上面显示题目，下面是上一题、下一题、收藏、提示、演示等按钮。"),
           QStringLiteral("题目做对时会显示“操作成功！”，软件自动记下这道题已经学会。")}},
         {QStringLiteral("学习记录"),
          {QStringLiteral(
              "学习进度、考试成绩、收藏和错题都保存在软件目录下的 ksdata 文件夹中，下次打开软件时继续有效。")}}});
}

QStringList studyGuide() {
    return document(
        QStringLiteral("备考指南"), QStringLiteral("按下面的顺序准备，大多数考生两到三周就能熟练完成全部题目。"),
        {{QStringLiteral("第一步：单元练习"),
          {QStringLiteral("从第 1 单元开始，每个单元先用“全部”把题目做一遍。遇到不会的题目，先看提示，"
                          "仍然不会就单击“演示”，看完后自己再做一次。"),
           QStringLiteral("单元页上的进度图显示已学和未学的题目数，未学题目少于五分之一再进入下一单元。")}},
         {QStringLiteral("第二步：冲刺试卷"),
          {QStringLiteral("学完全部单元后做冲刺试卷。冲刺试卷都达到 75 分以上，模拟考试页会直接打开模拟试卷。")}},
         {QStringLiteral("第三步：模拟试卷和随机试卷"),
          {QStringLiteral("模拟试卷的难度和正式考试相当。随机试卷每次从全部单元中抽题，适合考前反复检验。")}},
         {QStringLiteral("第四步：查漏补缺"),
          {QStringLiteral("每次考试后，试卷旁的“错题复习”可以只练这套试卷做错的题目；"
                          "错题复习页汇总了所有考试的错题。考前把错题本和收藏的题目各练一遍。")}},
         {QStringLiteral("考试当天"),
          {QStringLiteral("- 先看清题目要求再动手，一道题只有按要求完成最后一步才算对。"),
           QStringLiteral("- 一时做不出的题目先跳过，做完其余题目再回来。"),
           QStringLiteral("- 留出几分钟检查没有做完的题目。")}}});
}

QStringList syllabus() {
    return document(QStringLiteral("考试大纲"),
                    QStringLiteral("Windows XP 操作模块考查在 Windows XP 中完成日常操作的能力，共五个部分。"),
                    {{QStringLiteral("一、桌面与基本操作"),
                      {QStringLiteral("- 桌面图标的排列、创建快捷方式，任务栏和“开始”菜单的设置。"),
                       QStringLiteral("- 窗口的打开、关闭、最大化、最小化、移动和切换。"),
                       QStringLiteral("- 菜单、工具栏、对话框和右键菜单的使用。")}},
                     {QStringLiteral("二、文件和文件夹管理"),
                      {QStringLiteral("- “我的电脑”和“资源管理器”中浏览文件，改变查看方式和排列方式。"),
                       QStringLiteral("- 新建、重命名、复制、移动和删除文件与文件夹，使用回收站。"),
                       QStringLiteral("- 查看和设置文件属性，搜索文件，设置文件夹选项。")}},
                     {QStringLiteral("三、控制面板"),
                      {QStringLiteral("- 显示属性：桌面背景、屏幕保护程序、外观和分辨率。"),
                       QStringLiteral("- 日期和时间、区域和语言选项、鼠标和键盘的设置。"),
                       QStringLiteral("- 添加或删除程序，用户帐户。")}},
                     {QStringLiteral("四、附件"),
                      {QStringLiteral("- 记事本、写字板、画图和计算器的基本操作。"),
                       QStringLiteral("- 系统工具：磁盘清理、磁盘碎片整理程序。")}},
                     {QStringLiteral("五、输入法"),
                      {QStringLiteral("- 输入法的添加、删除和切换，输入法属性的设置。"),
                       QStringLiteral("- 在答题框中用输入法输入中文。")}},
                     {QStringLiteral("考试形式"),
                      {QStringLiteral("每套试卷 40 题，考试时间 50 分钟，每题 2.5 分，满分 100 分。")}}});
}

QStringList answeringTips() {
    return document(
        QStringLiteral("答题技巧"), QStringLiteral("练习时善用下面几个功能，能更快掌握每一道题。"),
        {{QStringLiteral("使用提示"),
          {QStringLiteral("单击题目栏的“提示”，桌面上会用红框标出下一步要操作的位置，并显示一句说明。"
                          "提示只在练习中可用，模拟考试中没有提示。")}},
         {QStringLiteral("观看演示"),
          {QStringLiteral("单击“演示”，软件用一个鼠标指针把整道题从头做一遍：移动、单击、拖动、输入文字都会演示。"
                          "演示结束后回到原来的题目，您可以马上自己再做一次。")}},
         {QStringLiteral("收藏题目"),
          {QStringLiteral("遇到容易出错或拿不准的题目，单击题目栏的“收藏”。收藏的题目可以在“收藏题目”页集中练习，"
                          "做对后记为已复习。")}},
         {QStringLiteral("错题本"),
          {QStringLiteral("模拟考试交卷后，没有做对的题目自动收进错题本；每套试卷还单独记下它最近一次考试的错题。"
                          "在“错题复习”页可以只练未复习的错题，也可以全部再练一遍。")}},
         {QStringLiteral("操作要领"),
          {QStringLiteral("- 单击、双击和右键单击要分清，题目要求双击时单击不算。"),
           QStringLiteral("- 需要输入文字时，先单击答题框再输入，输入完按回车键确认。"),
           QStringLiteral("- 快捷键题目要同时按下组合键，例如 Ctrl+C。")}}});
}

// The last section's paragraph carries a link as raw markup, which document() passes through
// unchanged.
QStringList questions() {
    return document(
        QStringLiteral("常见问题"), QStringLiteral("使用中遇到问题时，请先看看下面的解答。"),
        {{QStringLiteral("我明明做对了，为什么没有显示“操作成功”？"),
          {QStringLiteral("每道题都有规定的操作步骤，只有按题目要求的方法完成才算对。可以单击“提示”查看下一步，"
                          "或者看一遍演示。")}},
         {QStringLiteral("考试中途退出，成绩会保存吗？"),
          {QStringLiteral("只有交卷或考试时间到后才会评分并保存成绩和错题。")}},
         {QStringLiteral("随机试卷最多能保存几套？"),
          {QStringLiteral(
              "最近生成的 10 套。生成第 11 套时，最早的一套会被删除；也可以在“我的随机试卷”中单击“删除试卷”。")}},
         {QStringLiteral("输入中文时没有出现输入法怎么办？"),
          {QStringLiteral("在题目栏的输入法菜单中选择要用的输入法；答题框得到焦点时会自动切换过去。")}},
         {QStringLiteral("怎样更新题库？"),
          {QStringLiteral("单击首页的“更新”按钮，软件会检查并下载新的题库，更新后请重新打开软件。")}},
         {QStringLiteral("还有其它问题？"),
          {QStringLiteral("请访问 <a href=\"https://www.example.com/xp/\">软件官方网站</a> 查看更多帮助，"
                          "或者在首页下方找到客服的联系方式。")}}});
}

} // namespace

void writeHelpPages(InstallFolder& out) {
    // The order here fixes the file names. The introduction becomes l38180.mxy, the study guide
    // l38181, the syllabus l38182, the tips l38183 and the questions l38184.
    const QStringList pages[] = {introduction(), studyGuide(), syllabus(), answeringTips(), questions()};
    // The bound 5 is the number of pages in the array above. Adding or removing a page means
    // changing both, or the loop reads past the array or leaves a page unwritten. Each file goes
    // under the bank folder's name, joined with "/".
    for (int k = 0; k < 5; ++k)
        out.writeText(InstallFolder::bankFolderName() + QStringLiteral("/l3818%1.mxy").arg(k), pages[k]);
}

} // namespace mkinstall
