#pragma once

#include <QString>

namespace session {

// The candidate's records that a session could not write (a full disk, a records folder made
// unwritable meanwhile). Every record writer of a session hands its result here, and the candidate
// is told in the program's own message box, once in a session however many writes failed: the
// work is not lost in silence. A record that could not be written stays as it was, since every
// writer writes whole or not at all, and the session goes on.
class UnsavedRecords {
public:
    static inline const QString kTitle = QStringLiteral("无法保存");
    // A session writes several records, and a full disk may take some of them before it refuses the
    // rest: the notice is true whether some of them or all were not saved.
    static inline const QString kPrompt =
        QStringLiteral("\r\n\r\n记录文件夹不能写入（磁盘已满或没有写入权限），本次有学习记录未能保存。\r\n"
                       "未能保存的记录保持原有内容。");

    // A session's windows open: nothing is told in it yet.
    static void sessionStarts();
    // A record writer's result; a failure waits for tell(). Returns `written`.
    static bool note(bool written);
    // Tells the candidate when a write failed since the session started, unless told already.
    static void tell();
};

} // namespace session
