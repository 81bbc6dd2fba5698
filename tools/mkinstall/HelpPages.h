#pragma once

namespace mkinstall {

class InstallFolder;

// The help page's five documents "l38180" to "l38184" of the question-bank folder: 软件介绍, 备考指南,
// 考试大纲, 答题技巧 and 常见问题, as small HTML documents in GBK (the home form shows them as rich
// text; their links to web pages open in the user's browser).
void writeHelpPages(InstallFolder& out);

} // namespace mkinstall
